#pragma once

#include "views/enchant/EnchantListTab.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kestoria {

class RadioButton;
class SliderButton;
class SliderEvent;

// The enchant tab of the enchant window: the enchant list (kind 0), the card of the piece last
// picked, the three-step strength slider with the beryl cost of the chosen strength, the VIP
// option that halves it for rubies, and Enchant; with the shared disenchant, unbind, degrade.
//   pick | slider move | VIP press -> costs computed, knob snapped to 0, 50 or 100
//   enchant -> button off -> result -> box by outcome -> list asked again
class EnchantView : public EnchantListTab {
public:
    static constexpr std::string_view SKIN = "enchant.enchantMc";
    static constexpr std::int32_t KIND = 0;

    // The costs of one strength: the knob's stop, beryls, half beryls (VIP), rubies (VIP).
    struct Costs {
        int stop;
        std::int32_t beryls;
        std::int32_t half;
        std::int32_t rubies;
    };
    // The costs at slider value v for an enchant value and a rarity.
    [[nodiscard]] static Costs costsOf(int v, std::int32_t enchantValue, std::string_view rarity);

    EnchantView();
    ~EnchantView() override;

    void destroy() override;

    [[nodiscard]] TextButton* enchantButton() const { return _enchant.get(); }
    [[nodiscard]] RadioButton* vipOption() const { return _vip.get(); }
    [[nodiscard]] SliderButton* slider() const { return _slider.get(); }

protected:
    void picked(const EnchantItemInfo& item) override;
    void clicked(const platform::DisplayObject& target) override;

private:
    void onSlide(SliderEvent& event);
    void onResult();
    void computeCosts();
    void enchant();
    [[nodiscard]] bool vipTicked() const;

    std::unique_ptr<TextButton> _enchant;
    std::unique_ptr<RadioButton> _vip;
    std::unique_ptr<SliderButton> _slider;
    std::int32_t _pickedValue = 0;  // the enchant value at the last pick
};

}  // namespace kestoria
