/*
 * Holds the constant rows of the unlockable features and map buttons, and drives the building
 * buttons by icon name. byId() goes from a feature id to a row in items, while a tap or a hover
 * goes through buttonOf() to the separate BUILDING_BUTTONS table and does not look at the rows, so
 * a renamed building icon must change in both places. The kept label texts are the one state that
 * changes: label() fills them on first use, and forgetLabels(), registered at program start, drops
 * them.
 */
#include "models/protocol/UIShowProtocol.h"

#include "classes/ViewController.h"
#include "platform/core/SingletonReset.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/base/BaseView.h"

namespace kestoria {

// Takes only the id of the label: the rows are built at program start, and the text is read later
// through label(). The id and icon name are kept as views, so the characters behind them must
// outlive the row, as string literals do.
UIShowProtocol::UIShowProtocol(std::string_view id, std::string_view iconName, std::string_view labelId)
    : id_(id), iconName_(iconName), label_(labelId) {}

// ENLIST carries the id of ENHANCE, so the enlist button of its building shows when enhancing
// is unlocked; BTN_Rush is labelled 2012,12011.
const UIShowProtocol UIShowProtocol::HERO{"3002,0100", "Hero", "2012,01001"};
const UIShowProtocol UIShowProtocol::ITEM{"3002,0300", "Item", "2012,01002"};
const UIShowProtocol UIShowProtocol::ARMY{"3002,0400", "Army", "2012,01004"};
// The icon name need not follow the constant name: this row has "Quest" and POLITICS has "Govern".
// A lookup by icon name must use the quoted text.
const UIShowProtocol UIShowProtocol::MISSION{"3002,0600", "Quest", "2012,01006"};
const UIShowProtocol UIShowProtocol::POLITICS{"3002,0200", "Govern", "2012,01003"};
const UIShowProtocol UIShowProtocol::GUILD{"3002,0500", "Guild", "2012,01005"};
const UIShowProtocol UIShowProtocol::MAID{"3002,0700", "Maid", "2012,01010"};
const UIShowProtocol UIShowProtocol::MAIL{"3002,5002", "Mail", "2012,01016"};
const UIShowProtocol UIShowProtocol::SYSTEM{"3002,0800", "System", "2012,01029"};
const UIShowProtocol UIShowProtocol::TOPUP{"3002,5003", "", "2012,18001"};
const UIShowProtocol UIShowProtocol::CITY{"3002,0001", "City", "2012,01011"};
const UIShowProtocol UIShowProtocol::CONQUEST{"3002,0002", "Conquest", "2012,01017"};
const UIShowProtocol UIShowProtocol::GOLD_MINE{"3002,0003", "GoldMine", "2012,01015"};
const UIShowProtocol UIShowProtocol::FARM{"3002,0005", "Farm", "2012,01014"};
const UIShowProtocol UIShowProtocol::REGION{"3002,0006", "Region", "2012,01013"};
const UIShowProtocol UIShowProtocol::WORLD{"3002,0004", "World", "2012,01012"};
const UIShowProtocol UIShowProtocol::HEROINFO{"3002,0101", "HeroInfo", "2012,08001"};
const UIShowProtocol UIShowProtocol::TRAINING{"3002,0105", "Training", "2012,08003"};
const UIShowProtocol UIShowProtocol::POWER_UP{"3002,0104", "PowerUp", "2012,08004"};
const UIShowProtocol UIShowProtocol::EQUIPMENT{"3002,0102", "Equipment", "2012,08002"};
const UIShowProtocol UIShowProtocol::RECRUIT{"3002,0103", "Recruit", "2012,08005"};
const UIShowProtocol UIShowProtocol::WHSE{"3002,0301", "Whse", "2012,07001"};
const UIShowProtocol UIShowProtocol::SHOP{"3002,0303", "Shop", "2012,07002"};
// Stands before ENLIST in items with the same id, so byId("3002,0302") gives this row; ENLIST is
// reached by its constant or by walking items.
const UIShowProtocol UIShowProtocol::ENHANCE{"3002,0302", "Enhance", "2012,07003"};
const UIShowProtocol UIShowProtocol::DISPATCH{"3002,0305", "Dispatch", "2012,07004"};
const UIShowProtocol UIShowProtocol::BLACK_MARKET{"3002,0304", "BlackMarket", "2012,07005"};
const UIShowProtocol UIShowProtocol::FORMATION{"3002,0401", "Formation", "2012,10001"};
const UIShowProtocol UIShowProtocol::ENLIST{"3002,0302", "Enlist", "2012,10002"};
const UIShowProtocol UIShowProtocol::MOBILIZE{"3002,0403", "Mobilize", "2012,10032"};
const UIShowProtocol UIShowProtocol::TECH{"3002,0402", "Tech", "2012,10003"};
const UIShowProtocol UIShowProtocol::SLAVE{"3002,0405", "Slave", "2012,10005"};
const UIShowProtocol UIShowProtocol::RANKUP{"3002,0404", "RankUp", "2012,10004"};
const UIShowProtocol UIShowProtocol::MAIN_MISSION{"3002,0601", "Main Quest", "2012,05019"};
const UIShowProtocol UIShowProtocol::DAILY_MISSION{"3002,0602", "Daily Quest", "2012,05020"};
const UIShowProtocol UIShowProtocol::EVENT{"3002,0603", "Event", "2012,05018"};
const UIShowProtocol UIShowProtocol::LEVY{"3002,0201", "Levy", "2012,09001"};
const UIShowProtocol UIShowProtocol::GRAIN{"3002,0202", "Grain", "2012,09002"};
// The icon name is spelt without the final G of the constant, and "Zeppelin" is the spelling that
// BUILDING_BUTTONS matches.
const UIShowProtocol UIShowProtocol::ZEPPLING{"3002,0203", "Zeppelin", "2012,09003"};
const UIShowProtocol UIShowProtocol::SMELTING{"3002,0204", "Smelting", "2012,09005"};
const UIShowProtocol UIShowProtocol::CONSORTIUM{"3002,0205", "Consortium", "2012,09004"};
const UIShowProtocol UIShowProtocol::JOIN{"3002,0501", "Join", "2012,11001"};
const UIShowProtocol UIShowProtocol::MEMBER{"3002,0502", "Member", "2012,11002"};
const UIShowProtocol UIShowProtocol::GUILD_TECH{"3002,0503", "Guild Tech", "2012,11003"};
const UIShowProtocol UIShowProtocol::INTRO{"3002,0504", "Intro", "2012,11024"};
const UIShowProtocol UIShowProtocol::APPLY{"3002,0505", "Apply", "2012,11004"};
const UIShowProtocol UIShowProtocol::GAMEINFO{"3002,0701", "", "2012,12001"};
const UIShowProtocol UIShowProtocol::AUTOTASK{"3002,0702", "", "2012,12002"};
const UIShowProtocol UIShowProtocol::MAIDUP{"3002,0703", "", "2012,07017"};
const UIShowProtocol UIShowProtocol::ACCOUNT{"3002,0801", "", "2012,06001"};
const UIShowProtocol UIShowProtocol::SUPPORT{"3002,0802", "", "2012,06002"};
const UIShowProtocol UIShowProtocol::FORUM{"3002,0803", "", "2012,06003"};
const UIShowProtocol UIShowProtocol::WORSHIP{"3002,0605", "", ""};
// From here to BTN_Rwar the rows have no feature id, so byId() cannot return them; use the
// constants.
const UIShowProtocol UIShowProtocol::BTN_Enter{"", "Enter", "2012,01018"};
const UIShowProtocol UIShowProtocol::BTN_Message{"", "Message", "2012,01019"};
const UIShowProtocol UIShowProtocol::BTN_Promotion{"", "Promotion", "2012,01020"};
const UIShowProtocol UIShowProtocol::BTN_Abandon{"", "Abandon", "2012,01021"};
const UIShowProtocol UIShowProtocol::BTN_Occupy{"", "Occupy", "2012,01022"};
const UIShowProtocol UIShowProtocol::BTN_Rush{"", "Rush", "2012,12011"};
const UIShowProtocol UIShowProtocol::BTN_Mail{"", "Mail", "2012,01016"};
const UIShowProtocol UIShowProtocol::BTN_Enslave{"", "Enslave", "2012,01024"};
const UIShowProtocol UIShowProtocol::BTN_Attack{"", "Attack", "2012,01025"};
const UIShowProtocol UIShowProtocol::BTN_Migrate{"", "Migrate", "2012,01026"};
const UIShowProtocol UIShowProtocol::BTN_Invest{"", "Invest", "2012,01027"};
const UIShowProtocol UIShowProtocol::BTN_Rwar{"", "R-war", "2012,01028"};
const UIShowProtocol UIShowProtocol::ENCHANT{"3002,1001", "Enchant", "2012,15094"};
const UIShowProtocol UIShowProtocol::REVERSE{"3002,1002", "Reverse", "2012,15097"};
const UIShowProtocol UIShowProtocol::BLACKSMITH{"3002,0013", "", ""};
const UIShowProtocol UIShowProtocol::SECRETARY{"3002,0033", "", ""};
// Unlike the BTN_ rows from BTN_Enter to BTN_Rwar, this row and the three after it have feature
// ids and can be found by byId().
const UIShowProtocol UIShowProtocol::BTN_MARKET{"3002,0034", "", ""};
const UIShowProtocol UIShowProtocol::BTN_STRENGTHEN{"3002,0035", "", ""};
const UIShowProtocol UIShowProtocol::BTN_TASK{"3002,0036", "", ""};
const UIShowProtocol UIShowProtocol::BTN_ARMY{"3002,0037", "", ""};

// byId() returns the first match, so the order matters where ids repeat. ROW_COUNT must grow with
// the list: too many entries do not compile, while too few leave null pointers at the end, which
// byId() and forgetLabels() would follow.
const std::array<const UIShowProtocol*, UIShowProtocol::ROW_COUNT> UIShowProtocol::items{{
    &UIShowProtocol::HERO,
    &UIShowProtocol::ITEM,
    &UIShowProtocol::ARMY,
    &UIShowProtocol::MISSION,
    &UIShowProtocol::POLITICS,
    &UIShowProtocol::GUILD,
    &UIShowProtocol::MAID,
    &UIShowProtocol::MAIL,
    &UIShowProtocol::SYSTEM,
    &UIShowProtocol::TOPUP,
    &UIShowProtocol::CITY,
    &UIShowProtocol::CONQUEST,
    &UIShowProtocol::GOLD_MINE,
    &UIShowProtocol::FARM,
    &UIShowProtocol::REGION,
    &UIShowProtocol::WORLD,
    &UIShowProtocol::HEROINFO,
    &UIShowProtocol::TRAINING,
    &UIShowProtocol::POWER_UP,
    &UIShowProtocol::EQUIPMENT,
    &UIShowProtocol::RECRUIT,
    &UIShowProtocol::WHSE,
    &UIShowProtocol::SHOP,
    &UIShowProtocol::ENHANCE,
    &UIShowProtocol::DISPATCH,
    &UIShowProtocol::BLACK_MARKET,
    &UIShowProtocol::FORMATION,
    &UIShowProtocol::ENLIST,
    &UIShowProtocol::MOBILIZE,
    &UIShowProtocol::TECH,
    &UIShowProtocol::SLAVE,
    &UIShowProtocol::RANKUP,
    &UIShowProtocol::MAIN_MISSION,
    &UIShowProtocol::DAILY_MISSION,
    &UIShowProtocol::EVENT,
    &UIShowProtocol::LEVY,
    &UIShowProtocol::GRAIN,
    &UIShowProtocol::ZEPPLING,
    &UIShowProtocol::SMELTING,
    &UIShowProtocol::CONSORTIUM,
    &UIShowProtocol::JOIN,
    &UIShowProtocol::MEMBER,
    &UIShowProtocol::GUILD_TECH,
    &UIShowProtocol::INTRO,
    &UIShowProtocol::APPLY,
    &UIShowProtocol::GAMEINFO,
    &UIShowProtocol::AUTOTASK,
    &UIShowProtocol::MAIDUP,
    &UIShowProtocol::ACCOUNT,
    &UIShowProtocol::SUPPORT,
    &UIShowProtocol::FORUM,
    &UIShowProtocol::WORSHIP,
    &UIShowProtocol::BTN_Enter,
    &UIShowProtocol::BTN_Message,
    &UIShowProtocol::BTN_Promotion,
    &UIShowProtocol::BTN_Abandon,
    &UIShowProtocol::BTN_Occupy,
    &UIShowProtocol::BTN_Rush,
    &UIShowProtocol::BTN_Mail,
    &UIShowProtocol::BTN_Enslave,
    &UIShowProtocol::BTN_Attack,
    &UIShowProtocol::BTN_Migrate,
    &UIShowProtocol::BTN_Invest,
    &UIShowProtocol::BTN_Rwar,
    &UIShowProtocol::ENCHANT,
    &UIShowProtocol::REVERSE,
    &UIShowProtocol::BLACKSMITH,
    &UIShowProtocol::SECRETARY,
    &UIShowProtocol::BTN_MARKET,
    &UIShowProtocol::BTN_STRENGTHEN,
    &UIShowProtocol::BTN_TASK,
    &UIShowProtocol::BTN_ARMY,
}};

namespace {

// What a building button does, by its icon name: the window and tab it opens and the language id
// of its hint. The zeppelin and smelting buttons show no hint.
struct BuildingButton {
    // The key of the table, compared exactly and with case: "RankUp" matches, "Rankup" does not.
    std::string_view iconName;
    void (ViewController::*opener)(int tab);
    // Counted from zero, in step with the tab tables of ViewSubDataProtocol.cpp: in the govern
    // table levy is 0, consortium 3 and smelting 4. Reordering a table there means changing the
    // numbers here.
    int tab;
    std::string_view hintId;
};
// The size is written out, so a new button needs it raised; a size larger than the list would add
// rows with an empty name and a null opener. The hint ids have a gap, 2012,23066 being followed by
// 2012,23068, so do not work one out from its position.
constexpr std::array<BuildingButton, 16> BUILDING_BUTTONS{{
    {"Levy", &ViewController::showGovernView, 0, "2012,23057"},         // the govern window: levy
    {"Slave", &ViewController::showArmyView, 4, "2012,23058"},          // the army window: slaves
    {"RankUp", &ViewController::showArmyView, 3, "2012,23059"},         // the army window: rank-up
    {"Shop", &ViewController::showStoreHoseView, 1, "2012,23060"},      // the item window: shop
    {"Grain", &ViewController::showGovernView, 1, "2012,23061"},        // the govern window: grain market
    {"Enlist", &ViewController::showArmyView, 1, "2012,23062"},         // the army window: enlisting
    {"Whse", &ViewController::showStoreHoseView, 0, "2012,23063"},      // the item window: warehouse
    {"Enhance", &ViewController::showStoreHoseView, 2, "2012,23064"},   // the item window: enhancing
    {"Dispatch", &ViewController::showStoreHoseView, 3, "2012,23065"},  // the item window: dispatch
    {"Training", &ViewController::showHeroView, 2, "2012,23066"},       // the hero window: training
    {"PowerUp", &ViewController::showHeroView, 3, "2012,23068"},        // the hero window: power-up
    {"Tech", &ViewController::showArmyView, 2, "2012,23069"},           // the army window: technologies
    {"Zeppelin", &ViewController::showGovernView, 2, ""},               // the govern window: zeppelin trade
    {"Smelting", &ViewController::showGovernView, 4, ""},               // the govern window: smelting
    {"Enchant", &ViewController::showEnchantView, 0, "2012,15106"},     // the enchant window: enchanting
    {"Reverse", &ViewController::showEnchantView, 1, "2012,15107"},     // the enchant window: reversing
}};

// Scans the table from the top, and the first match wins. The pointer leads into the constant
// table, so it stays valid for the whole run and is not the caller's to delete.
const BuildingButton* buttonOf(std::string_view iconName) {
    for (const auto& button : BUILDING_BUTTONS) {
        if (button.iconName == iconName) return &button;
    }
    // Icon names of rows that are not building buttons, such as "Hero" or "Mail", end here; both
    // callers take null as nothing to do.
    return nullptr;
}

}  // namespace

const UIShowProtocol* UIShowProtocol::byId(std::string_view featureId) {
    // Without this test an empty id would match BTN_Enter, the first row that has no feature id.
    if (featureId.empty()) return nullptr;
    for (const UIShowProtocol* row : items) {
        if (row->id() == featureId) return row;
    }
    return nullptr;
}

// Turns "Slave" into showArmyView(4) and "Shop" into showStoreHoseView(1). The unlocked features
// are not consulted here.
void UIShowProtocol::onClickBtnFun(std::string_view iconName) {
    const BuildingButton* button = buttonOf(iconName);
    // The opener test covers a row without one, since a call through a null member pointer is
    // undefined. The brackets around the .* expression are needed because a call binds tighter
    // than .* does.
    if (button && button->opener) (ViewController::Instance().*(button->opener))(button->tab);
}

void UIShowProtocol::onOverBtnFun(std::string_view iconName, const BaseView& popup) {
    const BuildingButton* button = buttonOf(iconName);
    // Returns before the pop-up is searched, so for "Zeppelin" and "Smelting" a text already in
    // the field stays there.
    if (!button || button->hintId.empty()) return;
    Language::setTxtByLanID(popup.dis<platform::TextField>("info_txt").get(), button->hintId);
}

// Drops the kept texts but not their ids, so the next label() call reads the language table again.
// Do not hold a reference from label() across this call and expect the old text.
void UIShowProtocol::forgetLabels() {
    for (const UIShowProtocol* row : items) row->label_.forget();
}

// The comma operator runs add() for its effect and then yields true, so the flag exists to
// register forgetLabels() during program start. Being a static member, it may name that private
// function.
const bool UIShowProtocol::resetRegistered_ = (platform::SingletonReset::add(&UIShowProtocol::forgetLabels), true);

}  // namespace kestoria
