#pragma once

#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class Event;
class TextField;
}  // namespace platform

namespace kestoria {

class IconSeat;
class ItemClickEvent;
class PropItemListView;
class StorageGoodInfo;
class TextButton;

// The warehouse tab of the item window: the stored items in the carousel grid, filled up to whole
// pages with free and locked slots, the card of the item last picked, and its actions (bind or
// unbind, degrade, sell, claim from temporary storage) and the purchase of a slot. Every list
// clears the card and disables the four buttons until the next pick; a tap on the highlighted
// cell is a pick. It hears its seven replies from construction to destroy(), shown or not.
//   list reply -> grid, remembered cell highlighted, card cleared
//   pick: item -> card drawn, position remembered | free slot -> card cleared | locked -> buy?
//   action -> button disabled -> reply -> button enabled; success -> list asked again
class WhseView : public BaseView {
public:
    static constexpr std::string_view SKIN = "store.storeHouseMc";
    // The bound the storage size is held to for the placeholders: far above real warehouses.
    static constexpr std::int32_t STORAGE_LIMIT = 5000;
    static constexpr int PAGE = 16;

    // The buttons, by their place in buttons().
    enum Button : std::size_t { BIND, DEGRADE, SELL, CLAIM, BUTTON_COUNT };

    WhseView();
    ~WhseView() override;

    // Asks for the list (207/7).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<PropItemListView>& list() const { return _list; }
    [[nodiscard]] TextButton* button(Button b) const { return _buttons[b].get(); }
    [[nodiscard]] const std::shared_ptr<StorageGoodInfo>& current() const { return _current; }
    [[nodiscard]] int selectedIndex() const { return SELECTEDINDEX; }
    [[nodiscard]] bool goesToHead() const { return _goToHead; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct Reply;
    static const std::array<Reply, 6> REPLIES;

    void onListBack();
    void onReply(platform::Event& event);
    void replied(const Reply& reply);
    void onPick(ItemClickEvent& event);
    void drawCard(const StorageGoodInfo& item);
    void clearCard();
    void emptyCard();
    void showCaptions(bool on);
    void enableButtons(bool on);
    void startCountdown(double overTime);
    void showTimeLeft(double seconds) const;

    void sell();
    void degrade();
    void bind();
    void claim();
    void askToBuySlot();
    // The current record when it is an item, not a slot.
    [[nodiscard]] std::shared_ptr<StorageGoodInfo> currentItem() const;
    [[nodiscard]] platform::TextField* field(std::string_view name) const;
    void write(std::string_view name, std::string_view markup) const;

    std::shared_ptr<PropItemListView> _list;
    std::array<std::unique_ptr<TextButton>, BUTTON_COUNT> _buttons;
    std::unique_ptr<IconSeat> _goodIcon;
    std::unique_ptr<IconSeat> _goldIcon;
    std::unique_ptr<IconSeat> _timerIcon;
    std::shared_ptr<StorageGoodInfo> _current;
    int SELECTEDINDEX = 0;
    bool _goToHead = false;
    std::int32_t _storageSize = 0;
    std::int32_t _placePrice = 0;
    // The card's time left: drawn first by a tick, before it is lowered; emptied when it runs out.
    // A card whose time has passed still runs a tick, so the time of the card before it goes then.
    Countdown _seconds{*this,
                       {Countdown::FirstDraw::AtFirstTick, Countdown::Order::DrawThenLower, Countdown::EndRule::AtZero,
                        Countdown::Rounding::None, Countdown::ANY_COUNT},
                       [this](double seconds) { showTimeLeft(seconds); },
                       [this] { write("timerTxt", ""); }};
    bool _listening = false;
};

}  // namespace kestoria
