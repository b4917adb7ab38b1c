#pragma once

#include "views/enchant/EnchantListTab.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kestoria {

class RadioButton;

// The reverse tab of the enchant window: the reverse list (kind 1), the card of the piece or
// shard last picked, the ruby option with its price and the beryls it gives back, and Reverse
// after a Yes/No question; with the shared disenchant, unbind, degrade.
//   pick -> Reverse on, card, ruby option shown only for a plain piece of a priced rarity
//   reverse -> Yes -> button off -> result -> box, first cell remembered, list asked again
class ReverseView : public EnchantListTab {
public:
    static constexpr std::string_view SKIN = "enchant.reverseMc";
    static constexpr std::int32_t KIND = 1;

    // The ruby option's price and the beryls back for a rarity; none for a rarity without a row.
    struct Offer {
        std::int32_t rubies;
        std::int32_t beryls;
    };
    [[nodiscard]] static std::optional<Offer> offerOf(std::string_view rarity, bool isShard, std::int32_t shards);

    ReverseView();
    ~ReverseView() override;

    void destroy() override;

    [[nodiscard]] TextButton* reverseButton() const { return _reverse.get(); }
    [[nodiscard]] RadioButton* rubyOption() const { return _ruby.get(); }

protected:
    void picked(const EnchantItemInfo& item) override;

private:
    void onResult();
    void ask();
    [[nodiscard]] bool rubyTicked() const;

    std::unique_ptr<TextButton> _reverse;
    std::unique_ptr<RadioButton> _ruby;
};

}  // namespace kestoria
