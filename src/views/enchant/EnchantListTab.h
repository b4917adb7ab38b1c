#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Event;
}  // namespace platform

namespace kestoria {

class EnchantItemInfo;
class IconSeat;
class ItemClickEvent;
class StoreListView;
class TextButton;

// What the enchant and reverse tabs share: the enchant list of one kind in the paged grid, the
// card lines of the picked piece, and the disenchant, unbind and degrade of it. Both tabs hear
// the list, unbind, degrade and disenchant replies from construction to destroy() and act on
// them only while shown, so a reply to the one tab never redraws the other.
//   list reply (shown) -> grid, remembered cell highlighted; card and current record kept
//   pick -> current record, card drawn, position remembered
//   disenchant | unbind | degrade -> button off -> reply (shown) -> button on; success -> list
class EnchantListTab : public BaseView {
public:
    // The shared buttons, by their place in sharedButton().
    enum Shared : std::size_t { DISENCHANT, UNBIND, DEGRADE, SHARED_COUNT };

    ~EnchantListTab() override;

    // Asks for the list of this tab's kind (207/21 [kind]).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<StoreListView>& list() const { return _list; }
    [[nodiscard]] TextButton* sharedButton(Shared b) const { return _shared[b].get(); }
    [[nodiscard]] const std::shared_ptr<EnchantItemInfo>& current() const { return _current; }
    [[nodiscard]] int selectedIndex() const { return SELECTEDINDEX; }

protected:
    // The skin, the list kind and the skin children of the three shared buttons.
    EnchantListTab(std::string_view skin, std::int32_t kind, const std::array<std::string_view, SHARED_COUNT>& names);

    // The tab's own part of a pick, after the shared card lines are drawn.
    virtual void picked(const EnchantItemInfo& item) = 0;
    // The tab's own click, when it was none of the shared buttons.
    virtual void clicked(const platform::DisplayObject& /*target*/) {}

    // Shows the shared buttons by the record: Disenchant for an enchant value, Unbind for a
    // bound piece, Degrade above enhance level 1.
    void showSharedButtons(const EnchantItemInfo& item);
    [[nodiscard]] bool sharedShown(Shared b) const;
    static void make(const BaseView& view, std::unique_ptr<TextButton>& slot, std::string_view name,
                                          std::string_view labelId);
    // The list reply's field (the last list reply).
    [[nodiscard]] static platform::Value listField(std::size_t n);
    [[nodiscard]] bool shown() const { return parent() != nullptr; }

    int SELECTEDINDEX = 0;

private:
    void onListBack();
    void onReply(platform::Event& event);
    void onPick(ItemClickEvent& event);
    void onClick(platform::MouseEvent& event) override;
    void drawCard(const EnchantItemInfo& item);
    void act(Shared b);

    std::int32_t _kind;
    std::shared_ptr<StoreListView> _list;
    std::array<std::unique_ptr<TextButton>, SHARED_COUNT> _shared;
    std::unique_ptr<IconSeat> _goodIcon;
    std::shared_ptr<EnchantItemInfo> _current;
};

}  // namespace kestoria
