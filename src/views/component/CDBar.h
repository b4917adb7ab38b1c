#pragma once

#include "platform/core/Lifetime.h"
#include "views/component/BaseComponet.h"
#include "views/component/CDBarParas.h"
#include "views/component/Countdown.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
class TextEvent;
}  // namespace platform

namespace kestoria {

// One cooldown line: an optional icon, a text, a countdown on the one-second ticker and a
// speed-up button, laid out right-aligned on the bar's origin when filled. The text is bold:
// green alone, or light blue followed directly by the time (light blue while the cooldown still
// takes work, orange otherwise), underlined inside its link when the record is a link.
//   idle (text) --updata, timer > 0--> counting --last tick--> ended (back text, no button)
// A countdown's end raises TIMER_END and asks for the cooldowns again (200/6). A bar that offers
// the speed-up shows its button again when a speed-up is declined or refused
// (EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS on the app bus).
class CDBar final : public BaseComponet {
public:
    static constexpr std::string_view TIMER_END = "CD_TIMER_END";
    static constexpr std::string_view SKIN_CLASS = "UIBase.CdBarMc";
    static constexpr std::string_view BUTTON_LABEL_ID = "2012,23070";
    static constexpr std::string_view TEXT_COLOR = "#66CC66";
    static constexpr std::string_view COUNTING_COLOR = "#66EEFF";
    static constexpr std::string_view BUSY_TIME_COLOR = "#FF9966";
    static constexpr double TEXT_GAP = 6;
    static constexpr double ICON_GAP = 2;

    CDBar();
    ~CDBar() override;

    [[nodiscard]] static CDBarParas createParasObject() { return {}; }

    // Fills the bar anew from the record (nothing after destroy()).
    void updata(const CDBarParas& record);

    // The whole seconds the countdown still runs (0 when none runs).
    [[nodiscard]] std::int32_t secondsLeft() const { return static_cast<std::int32_t>(seconds_.seconds()); }
    // Counting with the speed-up offered: the button's place is live.
    [[nodiscard]] bool offersSpeedUp() const { return offering_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& labelTxt() const { return label_; }
    [[nodiscard]] TextButton* processBtn() const { return button_.get(); }
    [[nodiscard]] IconSeat* iconSeat() const { return icon_.get(); }

    void destroy() override;

private:
    void clear();
    void draw(const std::string& text, bool withTime);
    void handleLink(bool on);
    void handleButton(bool on);
    void layout();

    void onEnd();
    void onLink();
    void onButton();
    void onSpeedUpWithdrawn();

    std::unique_ptr<IconSeat> icon_;
    std::unique_ptr<TextButton> button_;
    std::shared_ptr<platform::TextField> label_;
    std::optional<CDBarParas> record_;
    // Whole seconds, drawn at once and after each lowering; 0 is drawn as the end comes.
    Countdown seconds_{*this,
                       {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::AtZero,
                        Countdown::Rounding::Truncate, 0},
                       [this](double) { draw(record_->label, true); },
                       [this] { onEnd(); }};
    bool offering_ = false;
    bool linkHandled_ = false;
    bool buttonHandled_ = false;
    std::uint64_t fills_ = 0;  // moves on with every fill and with destroy()
};

}  // namespace kestoria
