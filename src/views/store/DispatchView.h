#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"
#include "views/store/info/AccredEquipInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Event;
}  // namespace platform

namespace kestoria {

class CDBar;
class IconSeat;
class ListComponet;
class TextButton;

// The dispatch tab of the item window: horse options (numbered by slot, 1 to 4) and mantle
// options (slot + 5) in two rows of four seats, the cost of the one selected, Dispatch, the
// dispatch cooldown on a bar with its speed-up, and the find a dispatch brought back with
// Take and Sell.
//   list reply -> seats, seat 0 of the list last dispatched from selected, bar, find panel
//   dispatch -> 205/11 -> (box on failure) -> list asked again
//   take | sell -> success: find cleared
class DispatchView : public BaseView {
public:
    static constexpr std::string_view SKIN = "store.dispatchMc";
    static constexpr int SEATS = 4;
    static constexpr int MANTLE_OFFSET = 5;
    static constexpr double BAR_X = 765;
    static constexpr double BAR_Y = 220;

    DispatchView();
    ~DispatchView() override;

    // Asks for the dispatch list (205/10).
    void callData() override;
    void destroy() override;

    [[nodiscard]] ListComponet* horses() const { return _horses.get(); }
    [[nodiscard]] ListComponet* mantles() const { return _mantles.get(); }
    [[nodiscard]] TextButton* dispatchButton() const { return _dispatch.get(); }
    [[nodiscard]] TextButton* takeButton() const { return _take.get(); }
    [[nodiscard]] TextButton* sellButton() const { return _sell.get(); }
    [[nodiscard]] CDBar* bar() const { return _bar.get(); }
    [[nodiscard]] int selection() const { return _select; }
    [[nodiscard]] const std::optional<AccredEquipInfo>& find() const { return _find; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void parseCMD();
    void parseAccredCMD();
    void onFindBack(platform::Event& event);
    void onSpeedUpDone();
    void onCooldownEnd();
    void onHorseSelect();
    void onMantleSelect();
    void selected(ListComponet& list, ListComponet& other);
    void drawFind();
    void setBar();
    void accredit();

    std::unique_ptr<ListComponet> _horses;
    std::unique_ptr<ListComponet> _mantles;
    std::unique_ptr<TextButton> _dispatch;
    std::unique_ptr<TextButton> _take;
    std::unique_ptr<TextButton> _sell;
    std::unique_ptr<IconSeat> _findIcon;
    std::unique_ptr<CDBar> _bar;
    std::optional<AccredEquipInfo> _find;
    int _select = -1;
    bool _isHouse = true;
    bool isAccred = false;
    double CD = 0;
};

}  // namespace kestoria
