/*
 * Turns the raw values in the public fields into typed entries each time a reader is called. A
 * member reader hands a held value, or one element of it, to a static function, which checks the
 * row's key number against its range and converts the other columns. Nothing is cached or written
 * back, so a new push shows at the next call and the returned vectors belong to the caller.
 */
#include "models/fight/FightGoldDataProxy.h"

#include "utils/FieldReader.h"
#include "utils/RecordList.h"

#include <cstddef>

namespace kestoria {

namespace {

using platform::Value;
using P = FightGoldDataProxy;

constexpr std::size_t FIGHT_UNITS = 4;
constexpr std::size_t FIGHT_STEPS = 5;
constexpr std::size_t MAP_MINES = 0;
constexpr std::size_t STANDING_MINE = 11;
constexpr std::size_t COMMANDS = 15;
constexpr std::size_t MOVE_MINES = 16;
constexpr std::size_t ATTACK_MINES = 17;

}  // namespace

std::vector<P::Unit> FightGoldDataProxy::fightUnits() const { return unitsOf(fightData); }

std::vector<P::Step> FightGoldDataProxy::fightSteps() const { return stepsOf(fightData); }

std::vector<P::Mine> FightGoldDataProxy::mines() const { return minesOf(goldWarData[MAP_MINES]); }

std::vector<P::Unit> FightGoldDataProxy::unitsOf(const Value& fight) {
    return RecordList::entriesOf(fight[FIGHT_UNITS], [](const Value& row) -> std::optional<Unit> {
        // Unit rows carry the seat in column 1, while step rows carry it in column 0. A seat
        // outside 1 to 18 drops the row, so seat 19 gives no unit.
        const auto seat = FieldReader::index(row[1], FIRST_SEAT, LAST_SEAT);
        if (!seat) return std::nullopt;
        return Unit{*seat, FieldReader::toWhole64(row[2]), FieldReader::toWhole64(row[3])};
    });
}

std::vector<P::Step> FightGoldDataProxy::stepsOf(const Value& fight) {
    return RecordList::entriesOf(fight[FIGHT_STEPS], [](const Value& row) -> std::optional<Step> {
        const auto seat = FieldReader::index(row[0], FIRST_SEAT, LAST_SEAT);
        if (!seat) return std::nullopt;
        return Step{*seat, FieldReader::toText(row[1]), FieldReader::toWhole64(row[2])};
    });
}

std::vector<P::Mine> FightGoldDataProxy::minesOf(const Value& rows) {
    return RecordList::entriesOf(rows, [](const Value& row) -> std::optional<Mine> {
        const auto number = mineOf(row[0]);
        if (!number) return std::nullopt;
        // Only the mine number decides whether the row is kept. A row [5, 7, true] still gives
        // mine 5, doubled and without an owner, because 7 lies past LAST_OWNER.
        return Mine{*number, FieldReader::index(row[1], FIRST_OWNER, LAST_OWNER), FieldReader::isTruthy(row[2])};
    });
}

std::optional<std::int32_t> FightGoldDataProxy::standingMine() const { return mineOf(warPersonData[STANDING_MINE]); }

std::vector<P::Command> FightGoldDataProxy::warCommands() const { return commandsOf(warPersonData[COMMANDS]); }

std::vector<P::Command> FightGoldDataProxy::commandsOf(const Value& rows) {
    return RecordList::entriesOf(rows, [](const Value& row) -> std::optional<Command> {
        const auto kind = FieldReader::index(row[0], FIRST_COMMAND, LAST_COMMAND);
        if (!kind) return std::nullopt;
        // A count of 0 still gives an entry, since only the kind is held to its range.
        return Command{*kind, FieldReader::toWhole(row[1])};
    });
}

std::optional<std::int32_t> FightGoldDataProxy::mineOf(const Value& number) {
    // The map rows, the standing mine and the target lists share this check: 1 and 37 pass, 0 and
    // 38 give none.
    return FieldReader::index(number, FIRST_MINE, LAST_MINE);
}

std::vector<std::int32_t> FightGoldDataProxy::mineNumbersOf(const Value& rows) {
    // A row that mineOf refuses adds no number, so a position in the result need not match the
    // row's position in the table.
    return RecordList::entriesOf(rows, [](const Value& row) { return mineOf(row[0]); });
}

std::vector<std::int32_t> FightGoldDataProxy::moveMines() const { return mineNumbersOf(warPersonData[MOVE_MINES]); }

std::vector<std::int32_t> FightGoldDataProxy::attackMines() const { return mineNumbersOf(warPersonData[ATTACK_MINES]); }

std::vector<std::int32_t> FightGoldDataProxy::eventMines() const { return mineNumbersOf(eventData); }

}  // namespace kestoria
