/*
 * Builds the tab lists of the windows from constant tables and marks which tabs are unlocked. Each
 * getter passes its table to listOf(), which makes the list once and afterwards hands out the one
 * kept in made(). InitData() then writes "enabled" into the rows; a newly made list has no such
 * key until that call.
 */
#include "models/protocol/ViewSubDataProtocol.h"

#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/core/SingletonReset.h"
#include "utils/Language.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kestoria {

namespace {

using P = UIShowProtocol;
using platform::Value;

struct Tab {
    std::string_view labelId;
    // Kept as a pointer because the rows are built at program start in another source file, in no
    // fixed order relative to this one; their ids must not be read before that is over.
    const UIShowProtocol* feature;
    std::string_view classRef;
};

// The enlist tab hangs on MOBILIZE, not on the building row ENLIST; both top-up tabs on TOPUP.
const Tab TASK[] = {{"2012,05018", &P::EVENT, "ActivityView"},
                    {"2012,05019", &P::MAIN_MISSION, "MainTaskView"},
                    {"2012,05020", &P::DAILY_MISSION, "DailyTaskView"}};
// The position is the tab number that the building buttons use: GrainView is 1 and SmeltingView 4.
// After an insertion in the middle, the numbers in UIShowProtocol.cpp have to follow.
const Tab GOVERN[] = {{"2012,09001", &P::LEVY, "LevyView"},
                      {"2012,09002", &P::GRAIN, "GrainView"},
                      {"2012,09003", &P::ZEPPLING, "ZeppelinView"},
                      {"2012,09004", &P::CONSORTIUM, "ConsortiumView"},
                      {"2012,09005", &P::SMELTING, "SmeltingView"}};
const Tab STORE[] = {{"2012,07001", &P::WHSE, "WhseView"},
                     {"2012,07002", &P::SHOP, "ShopView"},
                     {"2012,07003", &P::ENHANCE, "EnhanceView"},
                     {"2012,07004", &P::DISPATCH, "DispatchView"},
                     {"2012,07005", &P::BLACK_MARKET, "BlackMarketView"}};
const Tab HERO[] = {{"2012,08001", &P::HEROINFO, "HeroInfoView"},
                    {"2012,08002", &P::EQUIPMENT, "HeroEquipmentView"},
                    {"2012,08003", &P::TRAINING, "HeroTrainView"},
                    {"2012,08004", &P::POWER_UP, "HeroPowerUpView"},
                    {"2012,08005", &P::RECRUIT, "HeroRecruitView"}};
const Tab ARMY[] = {{"2012,10001", &P::FORMATION, "FormationView"},
                    {"2012,10002", &P::MOBILIZE, "EnlistView"},
                    {"2012,10003", &P::TECH, "TechView"},
                    {"2012,10004", &P::RANKUP, "RankUpView"},
                    {"2012,10005", &P::SLAVE, "SlaveView"}};
const Tab GUILD[] = {{"2012,11001", &P::JOIN, "JoinGroupView"},
                     {"2012,11002", &P::MEMBER, "GroupMemberView"},
                     {"2012,11003", &P::GUILD_TECH, "GroupTechView"},
                     {"2012,11004", &P::APPLY, "ApplyGroupView"},
                     {"2012,11024", &P::INTRO, "GroupInfoView"}};
const Tab MAID[] = {{"2012,12001", &P::GAMEINFO, "MaidGameInfo"},
                    {"2012,12002", &P::AUTOTASK, "MaidAutoTask"},
                    {"2012,07017", &P::MAIDUP, "MaidUpgrade"}};
const Tab WORSHIP[] = {{"2012,18016", &P::WORSHIP, "WorshipView"}};
const Tab ENCHANT[] = {{"2012,15094", &P::ENCHANT, "EnchantView"},
                       {"2012,15097", &P::REVERSE, "ReverseView"}};
const Tab SYSTEM[] = {{"2012,06001", &P::ACCOUNT, "AccountView"},
                      {"2012,06002", &P::SUPPORT, "SupportView"},
                      {"2012,06003", &P::FORUM, "ForumView"}};
const Tab TOPUP[] = {{"2012,18001", &P::TOPUP, "RechargeForAndroidView"},
                     {"2012,18002", &P::TOPUP, "RechargeIntroView"}};

// The lists made so far, by table; dropped for each test, which may load another language.
std::map<const Tab*, Value>& made() {
    // The key is the address of a table's first row, so no two tables can share a list.
    static std::map<const Tab*, Value> lists;
    // A static local, so the clearing is registered once, on the first call. The lambda enters
    // made() again, which is allowed only after this initialisation has ended.
    [[maybe_unused]] static const bool resetRegistered =
        (platform::SingletonReset::add([] { made().clear(); }), true);
    return lists;
}

Value listOf(std::span<const Tab> tabs) {
    auto& lists = made();
    // A hit returns the shared list with the "enabled" marks of an earlier InitData() still on it.
    if (const auto it = lists.find(tabs.data()); it != lists.end()) return it->second;
    Value list = Value::array({});
    for (const Tab& tab : tabs) {
        // The caption is looked up here and kept as text, so a language table loaded later does
        // not show until made() is cleared.
        list.push(Value::object({{"label", Language::getLanguage(tab.labelId)},
                                 {"classRef", std::string(tab.classRef)},
                                 {"protocol", std::string(tab.feature->id())}}));
    }
    lists.emplace(tabs.data(), list);
    return list;
}

}  // namespace

Value ViewSubDataProtocol::Task_Sub_View_Data() { return listOf(TASK); }
Value ViewSubDataProtocol::Govern_Sub_View_Data() { return listOf(GOVERN); }
Value ViewSubDataProtocol::Store_Sub_View_Data() { return listOf(STORE); }
Value ViewSubDataProtocol::Hero_Sub_View_Data() { return listOf(HERO); }
Value ViewSubDataProtocol::Army_Sub_View_Data() { return listOf(ARMY); }
Value ViewSubDataProtocol::Guild_Sub_View_Data() { return listOf(GUILD); }
Value ViewSubDataProtocol::Maid_Sub_view_Data() { return listOf(MAID); }
Value ViewSubDataProtocol::Worship_Sub_view_Data() { return listOf(WORSHIP); }
Value ViewSubDataProtocol::Enchant_View_Data() { return listOf(ENCHANT); }
Value ViewSubDataProtocol::Systerm_Sub_View_Data() { return listOf(SYSTEM); }
Value ViewSubDataProtocol::TopUp_Sub_View_Data() { return listOf(TOPUP); }

// Rows are marked and not removed, so tab numbers hold even when an earlier tab is locked. The
// marks are a snapshot: call this again after the unlocked features change.
Value ViewSubDataProtocol::InitData(Value list) {
    if (!list.isArray()) return list;
    const SystermProxy& features = ModelLocator::Instance().systerProxy();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Refers to the row inside the list and is not a separate copy, so set() below changes the
        // shared list.
        Value row = list[i];
        if (!row.isObject()) continue;
        const Value protocol = row["protocol"];
        // The string test comes first, so asString() is not called on another kind of value. Both
        // top-up tabs carry 3002,5003 and so get the same mark.
        row.set("enabled", protocol.isString() && features.isShowUI(protocol.asString()));
    }
    return list;
}

}  // namespace kestoria
