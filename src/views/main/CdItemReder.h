#pragma once

#include "views/component/CDBarParas.h"
#include "views/component/Countdown.h"
#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;
class TextButton;

// One row of the cooldown queue, for a shared CDBarParas record: the icon in `icon_mc`, the text
// in `labelTxt` (underlined for a link) and the speed-up button `processBtn`. Without a
// countdown the text is green; with one it is cyan, followed by the time left, cyan while the
// activity may still be used and orange otherwise, counted down each second. At zero the row
// raises CD_TIMER_END on the app bus, shows its text at zero, hides the button and asks for the
// cooldowns again (200/6):
//   idle --record with timer > 0--> counting --tick at 0 or less--> ended (idle)
class CdItemReder : public ItemRender {
public:
    static constexpr std::string_view IDLE_COLOR = "#66CC66";
    static constexpr std::string_view COUNTING_COLOR = "#66EEFF";
    static constexpr std::string_view BUSY_COLOR = "#FF9966";

    explicit CdItemReder(std::shared_ptr<platform::Sprite> skin);
    ~CdItemReder() override;

    void setData(platform::ListItem record) override;
    void showData() override;
    void clear() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<CDBarParas>& record() const { return record_; }
    [[nodiscard]] double timer() const { return timer_.seconds(); }
    [[nodiscard]] TextButton* processBtn() const { return button_.get(); }

protected:
    void init() override;

private:
    void draw(const std::string& text, bool counting);
    void showButton(bool on);
    void onEnd();

    std::unique_ptr<IconSeat> icon_;
    std::unique_ptr<TextButton> button_;
    std::shared_ptr<CDBarParas> record_;
    // Drawn at once and after each lowering; ends at 0.
    Countdown timer_{*this,
                     {Countdown::FirstDraw::AtOnce, Countdown::Order::LowerThenDraw, Countdown::EndRule::AtZero,
                      Countdown::Rounding::None, 0},
                     [this](double) { if (record_) draw(record_->label, true); },
                     [this] { onEnd(); }};
};

}  // namespace kestoria
