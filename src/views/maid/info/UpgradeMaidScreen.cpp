/*
 * Runs one dialog for three kinds of task, with _taskType deciding which list is asked for, which
 * reply is accepted and which request confirm builds. callData empties the list and asks; the
 * reply handler passes its records to makeList, and selecting a row there fills _choice through
 * onSelect. setTaskType has to come before callData, which reads the type to pick the request.
 */
#include "views/maid/info/UpgradeMaidScreen.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "models/train/HeroInfo.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/maid/info/AutoBuildingRender.h"
#include "views/maid/info/AutoHeroAndTechItemRender.h"
#include "views/maid/info/DigitInput.h"
#include "views/maid/info/MaidHeroListQueue.h"
#include "views/store/info/TechInfo.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::string_view HERO_TASK = "9003,0003";
constexpr std::string_view BUILDING_TASK = "9003,0004";
constexpr std::string_view RESEARCH_TASK = "9003,0005";
constexpr std::int32_t TRAINABLE_HEROES = 1;

constexpr std::string_view NO_CHOICE = "2012,12035";
constexpr std::string_view BUILDING_SKIN = "maid.maidAutoBuildingMc";

// The list's cells, two a row, and their gaps across and down.
struct Layout {
    int across;
    int vlign;
    int hspce;
};
constexpr Layout CARD_LAYOUT{2, 10, 10};
constexpr Layout BUILDING_LAYOUT{2, 38, 30};

template <class T>
std::vector<platform::ListItem> itemsOf(const std::vector<std::shared_ptr<T>>& records) {
    return std::vector<platform::ListItem>(records.begin(), records.end());
}

}  // namespace

UpgradeMaidScreen::UpgradeMaidScreen() : MaidSetUpDialog(SKIN) {
    _amount = DigitInput::on(*this, "goldTxt", AMOUNT_CHARS);
}

UpgradeMaidScreen::~UpgradeMaidScreen() = default;

void UpgradeMaidScreen::drawUI(std::string_view title, std::string_view amount) {
    setChildText("titelTxt", title);
    if (_amount) _amount->setText(amount);
}

void UpgradeMaidScreen::callData() {
    dropList();
    if (!GameApp::Instance()) return;
    if (_taskType == HERO_TASK) {
        // The heroes come back through the queue's own callback, not through listen as the other
        // two types do. The lambda captures this, so the dialog's life token goes along with it.
        MaidHeroListQueue::instance().ask(TRAINABLE_HEROES, lifeToken(), [this] { onHeroes(); });
        return;
    }
    // The building and technology replies are heard from the first use of their type on.
    listen(GameDefine::EVENT_MAID_GET_BUILD_DATA_SUCESSES, &UpgradeMaidScreen::onBuildings);
    listen(GameDefine::EVENT_MAID_GET_TECH_DATA_SUCESSES, &UpgradeMaidScreen::onTechs);
    if (_taskType == BUILDING_TASK) {
        request(Maid::FAMILY, Maid::BUILDINGS);
    } else if (_taskType == RESEARCH_TASK) {
        request(Maid::FAMILY, Maid::TECHS);
    }
}

void UpgradeMaidScreen::onHeroes() {
    // The type may have changed while the request was on its way. If heroes were asked for and the
    // dialog has since moved to "9003,0005", this late reply must not replace the technology list.
    if (_taskType != HERO_TASK) return;
    const auto& heroes = ModelLocator::Instance().maidDataProxy().heroListData();
    makeList(false, itemsOf(heroes));
    // Only the drawn state depends on this. With no heroes nothing is selected, _choice stays null
    // and confirm shows its message.
    if (confirmBtn()) confirmBtn()->setEnabled(!heroes.empty());
}

void UpgradeMaidScreen::onBuildings() {
    if (_taskType != BUILDING_TASK) return;
    // Buildings are handed on as plain rows rather than typed records, which is why onSelect has a
    // branch for arrays.
    makeList(true, IRender::recordsOf(ModelLocator::Instance().maidDataProxy().buildListData));
}

void UpgradeMaidScreen::onTechs() {
    if (_taskType != RESEARCH_TASK) return;
    makeList(false, itemsOf(ModelLocator::Instance().maidDataProxy().techListData()));
}

// Builds a new list each time, since buildings and cards differ in cell class, skin and gaps.
// dropList has already cleared the choice, so it stays null when the seat is missing or there are
// no records.
void UpgradeMaidScreen::makeList(bool buildings, std::vector<platform::ListItem> records) {
    dropList();
    auto seat = dis<platform::DisplayObjectContainer>("listIcon");
    if (!seat) return;
    const Layout& layout = buildings ? BUILDING_LAYOUT : CARD_LAYOUT;
    _list = std::make_unique<ScrollListComponet>();
    if (buildings) {
        _list->init(seat, IRender::classOf<AutoBuildingRender>(), BUILDING_SKIN, layout.across, 0, layout.vlign,
                    layout.hspce);
    } else {
        _list->init(seat, IRender::classOf<AutoHeroAndTechItemRender>(), AutoHeroAndTechItemRender::SKIN,
                    layout.across, 0, layout.vlign, layout.hspce);
    }
    // Has to be attached before the first row is selected below, or onSelect would miss that
    // selection and _choice would stay null under a list that shows a chosen cell.
    _list->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &UpgradeMaidScreen::onSelect);
    // Read before the move, after which the vector's contents can no longer be relied on.
    const bool any = !records.empty();
    _list->setData(std::move(records));
    if (any) _list->setSelectedIndex(0);
}

// The record itself, not _taskType, tells where the id lies: a hero gives Id, a technology
// techNumber, and a building row its column 0, so a row starting with 7 makes the choice 7. With
// no cell selected the earlier choice stays.
void UpgradeMaidScreen::onSelect() {
    const IRender* cell = _list ? _list->currSelectedItem() : nullptr;
    if (!cell) return;
    const platform::ListItem& record = cell->data();
    if (const auto hero = record.record<HeroInfo>()) {
        _choice = Value(hero->Id);
    } else if (const auto tech = record.record<TechInfo>()) {
        _choice = Value(tech->techNumber);
    } else if (record.value().isArray()) {
        _choice = record.value()[0];
    }
}

void UpgradeMaidScreen::dropList() {
    // Cleared ahead of the early return, so that the choice is forgotten even when no list has
    // been built.
    _choice = Value();
    if (!_list) return;
    _list->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &UpgradeMaidScreen::onSelect);
    _list->destroy();
    _list.reset();
}

// The button acts whether or not it is drawn enabled.
void UpgradeMaidScreen::confirm() {
    if (_choice.isNull()) {
        SimpleAlertTip::showMsg(Language::getLanguage(NO_CHOICE));
        return;
    }
    const std::string amount = DigitInput::text(_amount.get());
    Value fields;
    if (_taskType == HERO_TASK) {
        fields = MaidTaskRequest::heroTask(FieldReader::toText(_choice), amount);
    } else if (_taskType == BUILDING_TASK) {
        fields = MaidTaskRequest::buildingTask(_choice, amount);
    } else if (_taskType == RESEARCH_TASK) {
        fields = MaidTaskRequest::researchTask(FieldReader::toText(_choice), amount);
    } else {
        // A type outside the three leaves before create, so no request goes out.
        return;
    }
    create(std::move(fields));
}

void UpgradeMaidScreen::destroy() {
    dropList();
    _amount.reset();
    MaidSetUpDialog::destroy();
}

}  // namespace kestoria
