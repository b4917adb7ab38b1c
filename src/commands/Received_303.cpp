/*
 * Serves the maid screens from one table with two kinds of rows. Rows that deliver data store it
 * in MaidDataProxy and then raise their event. Rows that confirm an action store nothing, and
 * three of them request data again before their event; that data comes back as a package of this
 * same family and passes through the table in its own row.
 */
#include "commands/Received_303.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/maid/MaidDataProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using M = MaidDataProxy;
using S = ReplyStore;

namespace {


// The maid state's task table, info lines and link table.
constexpr std::size_t TASK_TABLE = 10;
// Counted in the whole reply, flag and text included. The store cuts the first two fields, so
// setMiadData receives this one at index 9 and its neighbours 10 and 12 at 8 and 10.
constexpr std::size_t INFO_LINES = 11;
constexpr std::size_t LINK_TABLE = 12;

// A list reply: the table of field 2 goes into its member.
template <auto Member>
ReplyRule list(std::string_view event) {
    // The check and the store must name the same field, or a value that is no table could reach
    // the member.
    return std::move(ReplyRule::reply().needsTable(2).store(S::field<2, Member>).raise(event));
}

}  // namespace

void Received_303::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_303::operations() {
    // CREATE_TASK requests TASK_TYPES, whose row refills taskListData, while CHANGE_TASK and RANK
    // request STATE. HEROES needs both its tables before either is stored.
    static const OperationTable table{
        {Maid::STATE, ReplyRule::reply()
                .needsTable(TASK_TABLE)
                .needsTable(INFO_LINES)
                .needsTable(LINK_TABLE)
                .store(S::from<2, &M::setMiadData>)
                .raise(D::EVENT_MAID_GET_DATA_SUCESSES)},
        {Maid::UPGRADE_OFFER, ReplyRule::reply().store(S::from<2, &M::upgradeListData>).raise(D::EVENT_MAID_GET_UPGRADE_DATA_SUCESSES)},
        {Maid::UPGRADE, ReplyRule::reply().raise(D::EVENT_MAID_UPGRADE_SUCESSES)},
        {Maid::TASK_TYPES, list<&M::taskListData>(D::EVENT_MAID_GET_TASK_DATA_SUCESSES)},
        {Maid::BUILDINGS, list<&M::buildListData>(D::EVENT_MAID_GET_BUILD_DATA_SUCESSES)},
        {Maid::HEROES, ReplyRule::reply()
                .needsTable(2)
                .needsTable(3)
                .store({S::field<2, &M::setHeroListData>, S::field<3, &M::setHeroCultivate>})
                .raise(D::EVENT_MAID_GET_HERO_DATA_SUCESSES)
                .raiseAfterText(D::EVENT_MAID_GET_HERO_DATA_FAILED)},
        {Maid::TECHS, list<&M::setTechListData>(D::EVENT_MAID_GET_TECH_DATA_SUCESSES)},
        {Maid::EQUIPMENT, list<&M::eqiuListData>(D::EVENT_MAID_GET_EQIU_DATA_SUCESSES)},
        {Maid::CREATE_TASK, ReplyRule::reply().request(Maid::FAMILY, Maid::TASK_TYPES).raise(D::EVENT_MAID_CREATE_TASK_SUCESSES)},
        {Maid::CHANGE_TASK, ReplyRule::reply().request(Maid::FAMILY, Maid::STATE).raise(D::EVENT_MAID_MOD_TASK_SUCESSES)},
        {Maid::RANK, ReplyRule::reply().request(Maid::FAMILY, Maid::STATE).raise(D::EVENT_MAID_GET_RANK_SUCESSES)},
        {Maid::ENHANCE_EQUIPMENT, list<&M::setEnhanceData>(D::EVENT_MAID_EQUIP_ENHANCE)},
    };
    return table;
}

}  // namespace kestoria
