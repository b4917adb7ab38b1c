/*
 * Fills one cooldown line from a record and runs it down to its end. updata() clears the bar,
 * copies the record, draws the plain text and starts the countdown, whose draw and end callbacks
 * read that copy. Taps on the link and the button hand the record back to the screen. fills_
 * numbers the fillings, so onEnd() can tell whether a listener refilled or destroyed the bar in
 * the meantime.
 */
#include "views/component/CDBar.h"

#include "classes/GameDefine.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/text/TextFieldAutoSize.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/Stroker.h"
#include "utils/TimeChange.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

std::shared_ptr<platform::Sprite> newSkin() {
    return std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(CDBar::SKIN_CLASS));
}

}  // namespace

CDBar::CDBar() : BaseComponet(newSkin()) {
    icon_ = std::make_unique<IconSeat>(requiredChild<platform::Sprite>("icon_mc"));
    button_ = std::make_unique<TextButton>(requiredChild<platform::Sprite>("processBtn"));
    button_->setLabel(Language::getLanguage(BUTTON_LABEL_ID));
    button_->skin()->setVisible(false);
    label_ = requiredChild<platform::TextField>("labelTxt");
    label_->setAutoSize(platform::TextFieldAutoSize::Left);
    Stroker::defaultStroke(label_.get());
    label_->setText("");
    listen(GameDefine::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS, &CDBar::onSpeedUpWithdrawn);
}

CDBar::~CDBar() = default;

void CDBar::updata(const CDBarParas& record) {
    if (!skin()) return;
    clear();
    ++fills_;
    record_ = record;
    if (record_->icon) icon_->addChild(record_->icon);
    draw(record_->label, false);
    handleLink(record_->islink);
    // A timer of 0.8 is truncated to 0 and does not start, so the plain text drawn above stays and
    // no button is offered; 3.7 starts at 3 and redraws the label with its time at once.
    if (seconds_.start(record_->timer)) {
        if (record_->isShowBtn) {
            button_->skin()->setVisible(true);
            handleButton(true);
            offering_ = true;
        }
    }
    layout();
    skin()->setVisible(true);
}

void CDBar::clear() {
    label_->setText("");
    button_->skin()->setVisible(false);
    icon_->addChild(nullptr);
    handleLink(false);
    handleButton(false);
    // stop() alone would keep the old count, and secondsLeft() would go on reporting it. No tick
    // may follow the reset of record_ below, since the draw callback dereferences it.
    seconds_.start(0);  // stopped at 0
    offering_ = false;
    record_.reset();
}

void CDBar::draw(const std::string& text, bool withTime) {
    const bool link = record_ && record_->islink;
    std::string markup = ColorProtocol::getColorHtml(text, withTime ? COUNTING_COLOR : TEXT_COLOR);
    if (link) markup = "<a href=\"event:" + record_->linkType + "\"><u>" + markup + "</u></a>";
    if (withTime) {
        const std::string_view timeColor = record_->isAdd ? COUNTING_COLOR : BUSY_TIME_COLOR;
        const std::string time = TimeChange::instance().changTimerToShowHour(seconds_.seconds());
        markup += ColorProtocol::getColorHtml(time, timeColor);
    }
    label_->setHtmlText("<b>" + markup + "</b>");
}

// Works leftwards from the origin: with a button 60 wide, a label 100 and an icon 20, their x
// values are -60, -166 and -188.
void CDBar::layout() {
    const double buttonX = -button_->skin()->width();
    button_->skin()->setX(buttonX);
    const double textX = buttonX - label_->width() - TEXT_GAP;
    label_->setX(textX);
    if (record_->icon) icon_->skin()->setX(textX - icon_->skin()->width() - ICON_GAP);
}

void CDBar::handleLink(bool on) {
    if (on == linkHandled_) return;
    linkHandled_ = on;
    if (on) label_->addEventListener(platform::TextEvent::LINK, this, &CDBar::onLink, false, 0, true);
    else label_->removeEventListener(platform::TextEvent::LINK, this, &CDBar::onLink);
}

void CDBar::handleButton(bool on) {
    if (on == buttonHandled_) return;
    buttonHandled_ = on;
    if (on) button_->addEventListener(platform::MouseEvent::CLICK, this, &CDBar::onButton);
    else button_->removeEventListener(platform::MouseEvent::CLICK, this, &CDBar::onButton);
}

// The countdown ends at 0 without drawing it, so the 0 is drawn here, before the listeners of
// TIMER_END run.
void CDBar::onEnd() {
    draw(record_->label, true);
    const std::uint64_t fill = fills_;
    dispatchEvent(platform::Event(TIMER_END));
    // A listener that filled the bar again, or destroyed it, has the last word.
    if (fill != fills_) return;
    draw(record_->labelBack, false);
    button_->skin()->setVisible(false);
    handleButton(false);
    offering_ = false;
    request(Player::FAMILY, Player::COOLDOWNS);
}

void CDBar::onLink() {
    if (!record_) return;
    // A copy, because the callback may refill or destroy the bar, and both reset record_;
    // onButton() does the same.
    const CDBarParas record = *record_;
    if (record.linkFun) record.linkFun(record);
}

void CDBar::onButton() {
    if (!record_) return;
    button_->skin()->setVisible(false);
    const CDBarParas record = *record_;
    if (record.btnCallBack) record.btnCallBack(record);
}

void CDBar::onSpeedUpWithdrawn() {
    // offering_ survives the hiding in onButton() but not the countdown's end, so a late refusal
    // brings no button back on an ended bar.
    if (offering_) button_->skin()->setVisible(true);
}

void CDBar::destroy() {
    if (!skin()) return;
    // Lets an onEnd() still inside its dispatch see the change and return before it touches the
    // released label.
    ++fills_;
    clear();
    icon_->destroy();
    button_->destroy();
    label_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
