#include "views/fight/ReservistView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "utils/TimerController.h"
#include "views/component/TextButton.h"

#include <array>
#include <string_view>

namespace kestoria {

namespace {

using platform::Value;

constexpr std::size_t SOLDIERS = 0;
constexpr std::size_t CAPACITY = 1;
constexpr std::size_t DEFENCE = 2;
constexpr std::size_t MINING_END = 3;
constexpr std::size_t MOVE_END = 4;

struct Caption {
    std::string_view child;
    std::string_view languageId;
};
constexpr std::array<Caption, 4> CAPTIONS{{
    {"SdefebseTxt", "2012,17007"},
    {"SminingTxt", "2012,17008"},
    {"SactionTxt", "2012,17009"},
    {"SreservistTxt", "2012,17010"},
}};

// One cooldown's tick: its text and flag from the count, a count run out set to 0.
void tickCooldown(platform::TextField* field, double& seconds, bool& running) {
    running = seconds > 0;
    if (!running) seconds = 0;
    if (field) field->setText(running ? TimeChange::instance().changTimerToShowHour(seconds) : std::string());
}

}  // namespace

ReservistView::ReservistView(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(std::move(skin)), soldierBtn_(TextButton::labelled(childOf<platform::Sprite>("soldierBtn"), "2012,10002")) {
    for (const auto& caption : CAPTIONS) {
        Language::setTxtByLanID(childOf<platform::TextField>(caption.child).get(), caption.languageId);
    }
    if (soldierBtn_) soldierBtn_->onTap([] { ViewController::Instance().showArmyView(ENLIST_TAB); });
}

ReservistView::~ReservistView() = default;

void ReservistView::showData(const Value& data) {
    if (!skin()) return;
    const double now = GameApp::ServerTime();
    goldSeconds_ = (FieldReader::number(data[MINING_END]) - now) / 1000;
    moveSeconds_ = (FieldReader::number(data[MOVE_END]) - now) / 1000;
    if (auto f = childOf<platform::TextField>("soldierTxt")) {
        f->setText(FieldReader::toText(data[SOLDIERS]) + "/" + FieldReader::toText(data[CAPACITY]));
    }
    if (auto f = childOf<platform::TextField>("defTxt")) f->setText(FieldReader::toText(data[DEFENCE]));
    TimerController::getInstance().addTimerHandler(this, &ReservistView::onTick);
}

void ReservistView::onTick() {
    if (!(goldSeconds_ > 0) && !(moveSeconds_ > 0)) {
        TimerController::getInstance().removeTimerHander(this, &ReservistView::onTick);
    }
    tickCooldown(childOf<platform::TextField>("goldTxtCD").get(), goldSeconds_, _isGoldCD);
    tickCooldown(childOf<platform::TextField>("moveTxtCD").get(), moveSeconds_, _isMoveCD);
    goldSeconds_ -= 1;
    moveSeconds_ -= 1;
}

void ReservistView::destroy() {
    TimerController::getInstance().removeTimerHander(this, &ReservistView::onTick);
    if (soldierBtn_) soldierBtn_->destroy();
    soldierBtn_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
