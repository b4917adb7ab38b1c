#include "commands/Received_209.h"

#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyNotice.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "models/CollectionProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"

namespace kestoria {

using namespace CommandCodes;
using D = GameDefine;
using S = ReplyStore;

namespace {

constexpr std::string_view INVESTED_TEXT = "2012,25086";
// The attack's reply: flag, text and the fight id, whose record the city pop-up asks for next.
constexpr std::size_t ATTACK_FIELDS = 3;

}  // namespace

void Received_209::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_209::operations() {
    static const OperationTable table{
        // Rank data: the rank window reads the flag, and its contribution figures from the end.
        {Military::RANK_PANEL, ReplyRule::unchecked()
                .store(S::whole<&CollectionProxy::upgradeInfo>)
                .raise(D::EVENT_COLLECTION_UPGRADEUPDATE)},
        {Military::DRAW_SALARY, ReplyRule::reply()
                .inBox()
                .store(S::whole<&CollectionProxy::drawSalary>)
                .raise(D::EVENT_COLLECTION_DRAWSLARYBACK)},
        {Military::DONATE, ReplyRule::unchecked()
                .store(S::whole<&CollectionProxy::contributeJg>)
                .raise(D::EVENT_COLLECTION_CONTRIBUTEBACK)},
        // A region's investment options: the pop-up lists the rows of the table in field 2.
        {Military::INVEST_DATA, ReplyRule::reply()
                .needsTable(2)
                .store(S::field<2, &SystermProxy::investData>)
                .raise(D::EVENT_GET_INVEST_DATA)},
        {Military::INVEST, &Received_209::execute_005},
        // The attack that enslaves a city: any true flag succeeds; it raises the event of the
        // other city attacks.
        {Military::ENSLAVE, ReplyRule::looseReply()
                .inBox()
                .needsFields(ATTACK_FIELDS)
                .store(S::field<2, &SystermProxy::fightId>)
                .raise(D::EVENT_TAKE_PLAYER_SUCESSES)},
        {Military::SLAVE_LIST, ReplyRule::unchecked()
                .store(S::whole<&CollectionProxy::belongData>)
                .raise(D::EVENT_COLLECTION_BELONG_DATA)},
        {Military::RELEASE, ReplyRule::unchecked()
                .store(S::whole<&CollectionProxy::belongDrop>)
                .raise(D::EVENT_COLLECTION_BELONG_DROP_HERO)},
    };
    return table;
}

// An investment made: the world map is asked for again, then the player is told in the box.
void Received_209::execute_005(const platform::Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    Reply::request(World::FAMILY, World::WORLD_MAP);
    ReplyNotice::box(Language::getLanguage(INVESTED_TEXT));
}

}  // namespace kestoria
