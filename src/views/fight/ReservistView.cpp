/*
 * Shows the reservists and runs two cooldowns side by side. showData() writes soldiers and defence
 * at once but only starts the counts; their texts and flags follow through showCooldown(), which
 * each Countdown calls as it draws and, with 0, when it ends. Each count has its own text and
 * flag, so one can end while the other runs.
 */
#include "views/fight/ReservistView.h"

#include "classes/ViewController.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/component/TextButton.h"

#include <array>
#include <string_view>

namespace kestoria {

namespace {

using platform::Value;

// Positions within the value passed to showData(), not within the whole war state: field 6 there
// is 0 here.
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
    // Both fields are points in server time rather than lengths, hence startUntil().
    goldSeconds_.startUntil(FieldReader::number(data[MINING_END]));
    moveSeconds_.startUntil(FieldReader::number(data[MOVE_END]));
    if (auto f = childOf<platform::TextField>("soldierTxt")) {
        f->setText(FieldReader::toText(data[SOLDIERS]) + "/" + FieldReader::toText(data[CAPACITY]));
    }
    if (auto f = childOf<platform::TextField>("defTxt")) f->setText(FieldReader::toText(data[DEFENCE]));
}

void ReservistView::showCooldown(std::string_view field, double seconds, bool& running) {
    // Set before the text is looked up, so the flag is right even without that text field.
    running = seconds > 0;
    if (auto f = childOf<platform::TextField>(field)) {
        f->setText(running ? TimeChange::instance().changTimerToShowHour(seconds) : std::string());
    }
}

void ReservistView::destroy() {
    if (soldierBtn_) soldierBtn_->destroy();
    soldierBtn_.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
