/*
 * Shows one city building in a reusable pop-up and sends the player's requests about it. updata()
 * keeps the row, draws what is already known and asks the server for the rest; the handlers then
 * read the replies from SystermProxy when the app events arrive. The description and the upgrade
 * request both read row_, so they follow the last fill. The pointer handlers borrow "info_txt" for
 * hints, so the countdown that writes there has to stop before the description is put back.
 */
#include "views/main/UpgradeView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/BuidingProtocol.h"
#include "models/protocol/UIShowProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/TimeChange.h"
#include "views/component/Countdown.h"
#include "views/component/IconButton.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr double BUTTON_GAP = 5;
constexpr std::string_view BARRACKS = "B13";
constexpr std::string_view PICTURE_PREFIX = "mainItem.Building_";
// The fields that the pop-up empties when it is made.
constexpr std::string_view EMPTIED[] = {"city_txt", "info_txt", "gold_txt", "time_txt"};

// Works on its own copy, as the parameter is taken by value. A code such as "B13,2" becomes
// "B13_2", so updata() asks for the class "mainItem.Building_B13_2".
std::string withUnderscores(std::string code) {
    for (char& c : code) {
        if (c == ',') c = '_';
    }
    return code;
}

SystermProxy& systerm() { return ModelLocator::Instance().systerProxy(); }

// Seconds until the next free soldiers, NaN before the state is known.
double soldiersLeft() { return Countdown::secondsUntil(systerm().CDSoldiers); }

}  // namespace

using platform::MouseEvent;

// A child that the skin lacks leaves its pointer null, which is why the other methods test the
// row, the picture and the buttons before using them.
UpgradeView::UpgradeView() {
    setView(SKIN_CLASS);
    if (auto row = dis<platform::Sprite>("icon_group_mc")) group_ = std::make_unique<IconGroup>(std::move(row));
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    if (auto button = dis<platform::Sprite>("upgradeLevelBtn")) {
        upgradeBtn_ = std::make_unique<TextButton>(std::move(button));
        upgradeBtn_->setLabel(Language::getLanguage("2012,07017"));
        upgradeBtn_->onTap([this] { upgrade(); });
    }
    if (auto seat = dis<platform::Sprite>("icon_mc")) picture_ = std::make_unique<IconSeat>(std::move(seat));
    for (const std::string_view name : EMPTIED) {
        if (auto field = dis<platform::TextField>(name)) field->setText("");
    }
    // The pointer events are heard on the whole view, not on each button, so buttons added by a
    // later fill need no listeners of their own for hints.
    addEventListener(MouseEvent::MOUSE_OVER, this, &UpgradeView::onOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &UpgradeView::onOut);
    listen(GameDefine::EVENT_BUIDING_UPGRADE_DATA_UPDATA, &UpgradeView::showUpgradeData);
    listening_ = true;
}

UpgradeView::~UpgradeView() = default;

void UpgradeView::updata(const platform::Value& row) {
    // Kept because showDescription() and upgrade() need the building long after this call has
    // returned.
    row_ = row;
    const std::string id = FieldReader::toText(row_[0]);
    if (picture_) {
        picture_->addDis(ObjectUtils::GetInstanceByClassName(std::string(PICTURE_PREFIX) +
                                                             withUnderscores(FieldReader::toText(row_[1]))));
    }
    if (group_) {
        // The pop-up is reused, so the buttons of the previous building go first; otherwise they
        // would pile up with every fill.
        group_->removeAllItem();
        for (const UIShowProtocol* feature : ModelLocator::Instance().systerProxy().unlockedFeatures(id)) {
            auto button = TextButton::getInstance(*feature);
            // Mobilize is recognised by its icon name here, in mobilizeButton() and in onClick().
            // The three tests have to agree, or a tap on it would also be handled as that of an
            // ordinary feature.
            if (feature->iconName() == UIShowProtocol::MOBILIZE.iconName()) button->onTap([this] { mobilize(); });
            group_->addItem(std::move(button), BUTTON_GAP);
        }
    }
    setChildText("level_txt", Language::getLanguage("2012,10007", {row_[2]}));
    showDescription();
    const BuidingProtocol* building = BuidingProtocol::getByBuildingId(id);
    Language::setTxtByLanID(dis<platform::TextField>("city_txt").get(), building ? building->nameId() : "");
    showUpgradeData();
    request(Building::FAMILY, Building::UPGRADE_INFO, platform::Value::array({id}));
    if (id != BARRACKS) return;
    // Listening starts before the request goes out, so the answer cannot arrive unheard.
    listen(GameDefine::EVENT_GET_SOLDEER_DATA, &UpgradeView::onSoldierData);
    request(Collection::FAMILY, Collection::SOLDIER_DATA);
}

// The reply is read by position: 0 the time, 1 the price, 2 whether the upgrade is allowed, 3 the
// note. While no array is held, the fields and the button stay as they are.
void UpgradeView::showUpgradeData() {
    const platform::Value& data = systerm().currBuidingData;
    if (!data.isArray()) return;
    setChildText("gold_txt", Language::getLanguage("2012,15027", {data[1]}));
    setChildText("time_txt", Language::getLanguage("2012,15028", {data[0]}));
    if (upgradeBtn_) upgradeBtn_->setEnabled(FieldReader::isTrue(data[2]));
    setChildText("updateInfoTxt", FieldReader::toText(data[3]));
}

// Takes itself off the event first, so one fill of the barracks handles one answer. With 30
// seconds left Mobilize is disabled; with exactly 1 second left it is not touched.
void UpgradeView::onSoldierData() {
    unlisten(GameDefine::EVENT_GET_SOLDEER_DATA, &UpgradeView::onSoldierData);
    if (soldiersLeft() <= 1) return;
    if (TextButton* button = mobilizeButton()) button->setEnabled(false);
}

// Null when the skin has no button row or the building shown has no Mobilize button, so callers
// test the result.
TextButton* UpgradeView::mobilizeButton() const {
    if (!group_) return nullptr;
    for (const auto& item : group_->items()) {
        if (item.object->name() == UIShowProtocol::MOBILIZE.iconName()) {
            return dynamic_cast<TextButton*>(item.widget.get());
        }
    }
    return nullptr;
}

void UpgradeView::showSoldierWait(double seconds) {
    setChildText("info_txt",
                 Language::getLanguage("2012,15075") + TimeChange::instance().changTimerToShowHour(seconds));
}

// Zero still counts as waiting. With 0.4 seconds left the button stays disabled, and on the next
// one-second tick, at -0.6, it is enabled. The countdown does not end by itself, so later ticks
// enable it again, which changes nothing.
void UpgradeView::onSoldierTick(double seconds) {
    showSoldierWait(seconds);
    if (seconds < 0) {
        if (TextButton* button = mobilizeButton()) button->setEnabled(true);
    }
}

void UpgradeView::showDescription() {
    const BuidingProtocol* building = BuidingProtocol::getByBuildingId(FieldReader::toText(row_[0]));
    Language::setTxtByLanID(dis<platform::TextField>("info_txt").get(), building ? building->infoId() : "");
}

// Compares the event's target with each item's display object by identity, so a target nested
// inside a button would match none.
const TextButton* UpgradeView::buttonAt(const MouseEvent& event) const {
    if (!group_) return nullptr;
    for (const auto& item : group_->items()) {
        if (item.object.get() == event.target()) return dynamic_cast<const TextButton*>(item.widget.get());
    }
    return nullptr;
}

void UpgradeView::onClick(MouseEvent& event) {
    if (closeBtn_ && event.target() == closeBtn_->skin().get()) {
        hide();
        return;
    }
    const TextButton* button = buttonAt(event);
    if (!button) return;
    // A copy of the name, taken before hide(), so the call after it does not depend on the button.
    const std::string name = button->skin()->name();
    // The mobilize button takes its own tap.
    if (name == UIShowProtocol::MOBILIZE.iconName()) return;
    hide();
    UIShowProtocol::onClickBtnFun(name);
}

void UpgradeView::upgrade() {
    request(Building::FAMILY, Building::UPGRADE, platform::Value::array({FieldReader::toText(row_[0])}));
}

void UpgradeView::mobilize() {
    request(Collection::FAMILY, Collection::COLLECT);
    hide();
}

void UpgradeView::onOver(MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const TextButton* mobilize = mobilizeButton();
    if (mobilize && target == mobilize->skin().get()) {
        if (mobilize->enabled()) {
            setChildText("info_txt", Language::getLanguage("2012,15074", {systerm().count_soldiers}));
        } else {
            // The countdown draws for the first time at its first tick, so the time is written
            // once by hand; without this the description would stay for up to a second.
            showSoldierWait(soldiersLeft());
            soldierWait_.startUntil(systerm().CDSoldiers);
        }
        return;
    }
    UIShowProtocol::onOverBtnFun(target->name(), *this);
}

void UpgradeView::onOut(MouseEvent& event) {
    const TextButton* mobilize = mobilizeButton();
    if (mobilize && event.target() == mobilize->skin().get()) {
        // Stopped before the description returns, or the next tick would write the time over it.
        soldierWait_.stop();
    }
    showDescription();
}

void UpgradeView::hide() {
    soldierWait_.stop();
    BaseView::hide();
}

void UpgradeView::destroy() {
    // The flag lets the two pointer listeners be removed once only, even if destroy() is called
    // again.
    if (listening_) {
        removeEventListener(MouseEvent::MOUSE_OVER, this, &UpgradeView::onOver);
        removeEventListener(MouseEvent::MOUSE_OUT, this, &UpgradeView::onOut);
        listening_ = false;
    }
    // Each part is destroyed first and released after, and the null pointers make a repeated call
    // skip them. The base class comes last, once the parts on its skin are gone.
    if (upgradeBtn_) upgradeBtn_->destroy();
    upgradeBtn_.reset();
    if (picture_) picture_->destroy();
    picture_.reset();
    if (group_) group_->destroy();
    group_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
