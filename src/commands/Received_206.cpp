/*
 * Fills the technology, formation and army hero lists of the training model and tells the screens
 * about them. execute passes the packet to a table, whose list rows need a table in field 2, turn
 * its rows into records and then raise their event. Setting the default formation and placing a
 * hero store nothing and only announce success. Research is the exception: its reply bypasses the
 * model and travels inside a typed event.
 */
#include "commands/Received_206.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "events/TechnologyEvent.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;
using T = TrainDataProxy;

namespace {

// The formation whose blocks were asked for stays the same record: only its blocks change.
void storeBlocks(const Value& fields) { Reply::models().trainProxy().CurFormation.setBlocks(fields[2], fields[3]); }

}  // namespace

void Received_206::execute(const SocketEnginePackage& package) { operations().execute(package); }

// FORMATION_BLOCKS needs tables in both fields 2 and 3, because storeBlocks passes the two on
// together without testing them.
const OperationTable& Received_206::operations() {
    static const OperationTable table{
        {Army::TECH_LIST, ReplyRule::reply()
                .needsTable(2)
                .store(S::records<2, &T::techs, &Technology::fromRow>)
                .raise(D::EVENT_GET_TECH_LIST)},
        {Army::RESEARCH, &Received_206::execute_002},
        {Army::FORMATION_LIST, ReplyRule::reply()
                .needsTable(2)
                .store(S::records<2, &T::Formations, &Formation::fromRow>)
                .raise(D::EVENT_GET_ALL_FORMATION_INFO)},
        {Army::FORMATION_BLOCKS, ReplyRule::reply()
                .needsTable(2)
                .needsTable(3)
                .store(&storeBlocks)
                .raise(D::EVENT_GET_FORMATION_INFO)},
        {Army::SET_DEFAULT, ReplyRule::reply().raise(D::EVENT_SET_DEFAULT_FORMATION)},
        {Army::PLACE_HERO, ReplyRule::reply().raise(D::EVENT_CHANGE_HERO_POSITION)},
        // A push, told to the formation screen as 6 is.
        {Army::HERO_MOVED, ReplyRule::reply().raise(D::EVENT_CHANGE_HERO_POSITION)},
        {Army::OWN_HEROES, ReplyRule::reply()
                .needsTable(2)
                .store(S::records<2, &T::heroTrain, &HeroInfo::fromArmyRow>)
                .raise(D::EVENT_GET_OWN_HERO)},
    };
    return table;
}

// The whole reply, flag and text included, goes to the technology tab under "upback".
void Received_206::execute_002(const Value& fields) {
    // A row's raise is given just an event name, so a reply that has to travel with its event
    // needs this method.
    TechnologyEvent event(TechnologyEvent::UPGRADE_TECHNOLOGY, Value::object({{"upback", fields}}));
    GameApp::Instance()->dispatchEvent(event);
}

}  // namespace kestoria
