/*
 * Turns the hero packets into changes of the training model and events for the screens. execute
 * passes the packet to a table built once: plain operations are rows of rules there, while those
 * that look up one hero, assemble a roll or send a typed event have their own methods further
 * down. Those methods test the flag before they use any other field, store what they keep next and
 * raise their event last, so a listener finds the new data in place. A failed reply leaves the
 * stored data alone, except in the inspire row, which stores and raises either way.
 */
#include "commands/Received_204.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "commands/ReplyRule.h"
#include "commands/ReplyStore.h"
#include "events/EquipmentInfoEvent.h"
#include "models/AnnouncementProxy.h"
#include "models/CollectionProxy.h"
#include "models/train/HeroIdEcho.h"
#include "models/train/TrainDataIos.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "utils/RecordList.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;
using D = GameDefine;
using S = ReplyStore;
using T = TrainDataProxy;

namespace {


// Tables that the training state reply carries: the durations and the experience modes.
constexpr std::size_t DURATIONS = 14;
constexpr std::size_t EXPERIENCE_MODES = 15;
// The power-up state reply must hold a table in this field; execute_005 tests it before it looks
// for the hero, so an incomplete reply changes nothing.
constexpr std::size_t POWER_UP_MODES = 20;
// The rolled bonuses of a power-up roll, fields 2 to 7.
constexpr std::size_t FIRST_ROLLED = 2;
// Inclusive, as the loop in execute_011 runs with <=: 7 - 2 + 1 gives six values. Moving either
// bound also moves the hero id, which is pushed right after them.
constexpr std::size_t LAST_ROLLED = 7;

// Returns a reference, so the functions here write to the shared model itself and not to a copy.
TrainDataProxy& train() { return Reply::models().trainProxy(); }

// Has no test of its own: the UNTRAINED_HEROES row asks for tables in fields 2 and 3 before this
// runs. Another table read here needs its own needsTable in that row. The modes go to
// unTrainHeros, apart from the trainModes that execute_003 fills.
void storeUntrained(const Value& fields) {
    auto& lists = train().unTrainHeros;
    lists.heros = RecordList::of(fields[2], &HeroInfo::fromUntrainedRow);
    lists.trainModes = RecordList::of(fields[3], &TrainMode::fromRow);
}

// Both hire lists have the same row layout, and nothing passed to the row reader says which list a
// row came from, so the flag is set afterwards. The list holds pointer-like entries, which is why
// a const reference to one still lets the record change. An empty list comes back empty.
T::Heroes hireHeroes(const Value& rows, bool recruit) {
    auto heroes = RecordList::of(rows, &HeroInfo::fromHireRow);
    for (const auto& hero : heroes) hero->isRecruit = recruit;
    return heroes;
}

// The second list first, as the heroes of the region are what the push is for.
void storeAllHeroes(const Value& fields) {
    auto& t = train();
    // Field 3 holds the heroes to recruit and field 2 the ones already owned, so the flag and the
    // target list must stay paired with their field.
    t.areaHeros = hireHeroes(fields[3], true);
    t.HasHeros = hireHeroes(fields[2], false);
}

// An operation that only tells its screen it succeeded, and alerts when it did not.
ReplyRule done(std::string_view event) { return ReplyRule::reply().raise(event); }

}  // namespace

void Received_204::execute(const SocketEnginePackage& package) { operations().execute(package); }

// Field numbers cannot be carried from one list to another: canBuyTrainSpace is field 5 in the
// short list but field 4 in the full one. The full list also stores field 6 in both CanDeployNum
// and TotalHeroNumber, and field 7 in both CurrDeployNum and CurrentHeroNumber. BUY_SEAT has the
// current number first, in field 2. The short, combat and full lists all write T::heros through
// different row readers, so what a record there holds can depend on which list came last.
const OperationTable& Received_204::operations() {
    static const OperationTable table{
        {Hero::SHORT_HERO_LIST, ReplyRule::reply()
                .noText()
                .needsTable(2)
                .store({
                    S::records<2, &T::heros, &HeroInfo::fromShortListRow>,
                    S::field<3, &T::canTrainNum>,
                    S::loose<5, &T::canBuyTrainSpace>,
                    S::field<6, &T::BuyTrainSpace>,
                    S::field<7, &T::CanDeployNum>,
                    S::field<8, &T::CurrDeployNum>,
                    S::loose<9, &T::buyEable>,
                    S::field<10, &T::buyDeployNumSpace>,
                })
                .raise(D::EVENT_GET_HERO_LIST)},
        {Hero::DETAILS, &Received_204::execute_002},
        {Hero::TRAINING_STATE, &Received_204::execute_003},
        // Accepted and ignored.
        {Hero::IGNORED, ReplyRule::unchecked()},
        {Hero::POWER_UP_STATE, &Received_204::execute_005},
        {Hero::START_TRAIN, done(D::EVENT_START_HERO_TRAIN)},
        {Hero::HIRE_LIST, ReplyRule::reply()
                .needsTable(2)
                .store(S::records<2, &T::UnDeployHeros, &HeroInfo::fromHireRow>)
                .raise(D::EVENT_GET_UNDEPLOY_HERO_LIST)},
        // Hiring and dismissing change the own heroes: the short list is asked for first.
        {Hero::HIRE, ReplyRule::reply().request(Hero::FAMILY, Hero::SHORT_HERO_LIST).raise(D::EVENT_DEPLOY_HERO)},
        {Hero::DISMISS, ReplyRule::reply().request(Hero::FAMILY, Hero::SHORT_HERO_LIST).raise(D::EVENT_UNDEPLOY_HERO)},
        {Hero::CHANGE_TRAIN_MODE, done(D::EVENT_CHANGE_TRAIN_EXP_MODE)},
        {Hero::POWER_UP_ROLL, &Received_204::execute_011},
        {Hero::KEEP_POWER_UP, done(D::EVNET_NOT_CHANGE_3D)},
        {Hero::TAKE_POWER_UP, done(D::EVENT_CHANGE_3D)},
        {Hero::RETRAIN, done(D::EVENT_RETRAIN_HERO)},
        {Hero::BUY_TRAIN_PLACE, done(D::EVENT_BUY_TRAIN_QUEUE)},
        {Hero::STOP_TRAIN, done(D::EVENT_STOP_TRAIN)},
        // The training panel reads the outcome whatever it was.
        {Hero::INSPIRE, ReplyRule::reply()
                 .store(S::strict<0, &CollectionProxy::inspireResult>)
                 .raise(D::EVENT_INSPIRE_HERO)
                 .alsoOnFailure()},
        {Hero::COMBAT_VALUES, &Received_204::execute_018},
        {Hero::TRAINING_HEROES, ReplyRule::reply()
                 .noText()
                 .needsTable(6)
                 .store({
                     S::field<2, &TrainDataIos::currentNum>,
                     S::field<3, &TrainDataIos::totalNum>,
                     S::loose<4, &TrainDataIos::isBuyPlot>,
                     S::field<5, &TrainDataIos::price>,
                     S::records<6, &TrainDataIos::trainArray, &HeroInfo::fromTrainingRow>,
                 })
                 .raise(D::EVENT_GET_TRAINHERO_LIST)},
        {Hero::COMBAT_LIST, ReplyRule::reply()
                 .noText()
                 .needsTable(2)
                 .store(S::records<2, &T::heros, &HeroInfo::fromCombatListRow>)
                 .raise(D::EVENT_GET_HERO_LIST)},
        {Hero::UNTRAINED_HEROES, ReplyRule::reply()
                 .noText()
                 .needsTable(2)
                 .needsTable(3)
                 .store(&storeUntrained)
                 .raise(D::EVENT_GET_UNTRAINHERO_LIST)},
        {Hero::ALL_HEROES, ReplyRule::reply()
                 .needsTable(2)
                 .needsTable(3)
                 .store(&storeAllHeroes)
                 .raise(D::EVENT_GET_ALLDEPLOY_HERO_LIST)},
        {Hero::FULL_HERO_LIST, ReplyRule::reply()
                 .needsTable(2)
                 .store({
                     S::records<2, &T::heros, &HeroInfo::fromFullListRow>,
                     S::field<3, &T::canTrainNum>,
                     S::loose<4, &T::canBuyTrainSpace>,
                     S::field<5, &T::BuyTrainSpace>,
                     S::field<6, &T::CanDeployNum>,
                     S::field<6, &T::TotalHeroNumber>,
                     S::field<7, &T::CurrDeployNum>,
                     S::field<7, &T::CurrentHeroNumber>,
                     S::loose<8, &T::buyEable>,
                     S::field<9, &T::buyDeployNumSpace>,
                 })
                 .raise(D::IOS_EVENT_GET_HERO_LIST)},
        {Hero::BUY_SEAT, ReplyRule::reply()
                 .store({
                     S::field<2, &T::CurrDeployNum>,
                     S::field<3, &T::CanDeployNum>,
                     S::loose<4, &T::buyEable>,
                 })
                 .raise(D::EVENT_BUG_HERP_SEAT_SUCCESS)},
    };
    return table;
}

void Received_204::execute_002(const Value& fields, std::uint32_t commandId) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    // The reply does not go to whichever hero is on screen: the echoed request id picks the
    // record, which readDetails then updates in place.
    const auto hero = train().echoedHero(commandId);
    if (!hero) return;
    hero->readDetails(fields);
    Reply::raise(D::EVENT_GET_HERO_INFO);
}

// A failed training state shows nothing.
void Received_204::execute_003(const Value& fields, std::uint32_t commandId) {
    // Both tables are tested before anything is written. Otherwise a reply with only one of them
    // could update the hero and leave mode lists that do not belong to it.
    if (!FieldReader::succeeded(fields) || !fields[DURATIONS].isArray() || !fields[EXPERIENCE_MODES].isArray()) return;
    const auto hero = train().echoedHero(commandId);
    if (!hero) return;
    hero->readTrainingState(fields);
    auto& t = train();
    t.trainModes = RecordList::of(fields[DURATIONS], &TrainMode::fromRow);
    t.trainExpModes = RecordList::of(fields[EXPERIENCE_MODES], &TrainExpMode::fromRow);
    Reply::raise(D::EVENT_GET_HERO_TRAIN_INFO);
}

void Received_204::execute_005(const Value& fields, std::uint32_t commandId) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    // Unlike a failed flag, a missing table ends here without a notice and without an event.
    if (!fields[POWER_UP_MODES].isArray()) return;
    const auto hero = train().echoedHero(commandId);
    if (!hero) return;
    // The power-up data is a part of the hero record, reached through fill(), which hands back the
    // object that reads the fields.
    hero->Cultivate.fill().readPowerUpState(fields);
    Reply::raise(D::EVENT_GET_HERO_CULTIVATE_IFNO);
}

// The roll waits for the power-up tab as a fresh flag, the six rolled values and the hero its
// echo names (empty when it names none), so that it is drawn on that hero alone.
void Received_204::execute_011(const Value& fields, std::uint32_t commandId) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        // Raised after the notice, so that a listener waiting for the roll also learns that none
        // is coming.
        Reply::raise(D::EVENT_GET_HERO_3D_INFO_ERROR);
        return;
    }
    Value roll = Value::array({true});
    for (std::size_t i = FIRST_ROLLED; i <= LAST_ROLLED; ++i) roll.push(fields[i]);
    // The result has eight entries: true at 0, fields 2 to 7 at 1 to 6, and the id at 7. For a
    // hero "H7" it is [true, f2, f3, f4, f5, f6, f7, "H7"]. Pushing an empty text for an unknown
    // hero keeps the length the same, so a reader can rely on index 7.
    roll.push(Value(HeroIdEcho::heroIdOf(commandId).value_or("")));
    Reply::models().announcementProxy().heroNewState.set(roll);
    Reply::raise(D::EVENT_GET_HERO_3D_INFO);
}

// The combat values travel in the event and are kept nowhere.
void Received_204::execute_018(const Value& fields) {
    if (!FieldReader::succeeded(fields)) {
        Reply::showFailure(fields);
        return;
    }
    // The event is a local object that ends with this call, so a listener that needs the values
    // later has to keep its own copy.
    EquipmentInfoEvent event(EquipmentInfoEvent::EQUIPMENT_INFO_CHANGE, EquipmentInfo::fromCombatValues(fields));
    GameApp::Instance()->dispatchEvent(event);
}

}  // namespace kestoria
