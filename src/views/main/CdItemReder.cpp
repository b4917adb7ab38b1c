/*
 * Draws one cooldown record as a list row and keeps its time running between server answers.
 * setData() stores the record, showData() starts the countdown, and the countdown then calls
 * draw() for each redraw and onEnd() at zero. Both callbacks check record_, so a row without one
 * draws and asks for nothing.
 */
#include "views/main/CdItemReder.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

// Called by class name: the base constructor cannot reach this override, since a virtual call
// there stops at the base.
CdItemReder::CdItemReder(std::shared_ptr<platform::Sprite> skin) : ItemRender(std::move(skin)) { CdItemReder::init(); }

CdItemReder::~CdItemReder() = default;

void CdItemReder::init() {
    // The row hands taps on to its parts: the list tells the speed-up button from the rest.
    if (skin()) skin()->setMouseChildren(true);
    if (auto seat = childOf<platform::Sprite>("icon_mc")) icon_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto button = childOf<platform::Sprite>("processBtn")) {
        button_ = std::make_unique<TextButton>(std::move(button));
        button_->setLabel(Language::getLanguage("2012,23070"));
    }
    showButton(false);
}

// Clearing first stops the countdown of the former record before the new one is stored, so a
// reused row cannot draw the new label with the old time.
void CdItemReder::setData(platform::ListItem record) {
    clear();
    ItemRender::setData(std::move(record));
    record_ = _data.record<CDBarParas>();
}

void CdItemReder::showData() {
    if (!record_ || !skin()) {
        clear();
        return;
    }
    skin()->setVisible(true);
    if (icon_) icon_->addChild(record_->icon);
    // start() returns false when there is nothing to count down, the case drawn here in green;
    // otherwise the countdown makes the first cyan draw by itself.
    if (!timer_.start(record_->timer)) {
        draw(record_->label, false);
        showButton(false);
        return;
    }
    showButton(record_->isShowBtn);
}

void CdItemReder::draw(const std::string& text, bool counting) {
    std::string markup = ColorProtocol::getColorHtml(text, counting ? COUNTING_COLOR : IDLE_COLOR);
    if (record_ && record_->islink) markup = "<u>" + markup + "</u>";
    if (counting) {
        markup += ColorProtocol::getColorHtml(TimeChange::instance().changTimerToShowHour(timer_.seconds()),
                                              record_->isAdd ? COUNTING_COLOR : BUSY_COLOR);
    }
    setLabel(markup);
}

void CdItemReder::showButton(bool on) {
    if (button_ && button_->skin()) button_->skin()->setVisible(on);
}

void CdItemReder::onEnd() {
    if (!record_) return;
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::CD_TIMER_END));
    draw(record_->labelBack, false);
    showButton(false);
    request(Player::FAMILY, Player::COOLDOWNS);
}

void CdItemReder::clear() {
    timer_.start(0);  // stopped at 0
    if (icon_) icon_->addChild(nullptr);
    showButton(false);
    ItemRender::clear();
}

void CdItemReder::destroy() {
    // Dropping the record first turns both countdown callbacks into no-ops while the parts go.
    record_.reset();
    if (icon_) icon_->destroy();
    icon_.reset();
    if (button_) button_->destroy();
    button_.reset();
    ItemRender::destroy();
}

}  // namespace kestoria
