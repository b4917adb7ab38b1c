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

std::optional<std::int32_t> mine(const Value& v) { return FieldReader::index(v, P::FIRST_MINE, P::LAST_MINE); }

std::vector<std::int32_t> minesOfRows(const Value& table) {
    return RecordList::entriesOf(table, [](const Value& row) { return mine(row[0]); });
}

}  // namespace

std::vector<P::Unit> FightGoldDataProxy::fightUnits() const {
    return RecordList::entriesOf(fightData[FIGHT_UNITS], [](const Value& row) -> std::optional<Unit> {
        const auto seat = FieldReader::index(row[1], FIRST_SEAT, LAST_SEAT);
        if (!seat) return std::nullopt;
        return Unit{*seat, FieldReader::toWhole(row[2]), FieldReader::toWhole(row[3])};
    });
}

std::vector<P::Step> FightGoldDataProxy::fightSteps() const {
    return RecordList::entriesOf(fightData[FIGHT_STEPS], [](const Value& row) -> std::optional<Step> {
        const auto seat = FieldReader::index(row[0], FIRST_SEAT, LAST_SEAT);
        if (!seat) return std::nullopt;
        return Step{*seat, FieldReader::toText(row[1]), FieldReader::toWhole(row[2])};
    });
}

std::vector<P::Mine> FightGoldDataProxy::mines() const {
    return RecordList::entriesOf(goldWarData[MAP_MINES], [](const Value& row) -> std::optional<Mine> {
        const auto number = mine(row[0]);
        const auto owner = FieldReader::index(row[1], FIRST_OWNER, LAST_OWNER);
        if (!number || !owner) return std::nullopt;
        return Mine{*number, *owner, FieldReader::isTruthy(row[2])};
    });
}

std::optional<std::int32_t> FightGoldDataProxy::standingMine() const { return mine(warPersonData[STANDING_MINE]); }

std::vector<P::Command> FightGoldDataProxy::warCommands() const {
    return RecordList::entriesOf(warPersonData[COMMANDS], [](const Value& row) -> std::optional<Command> {
        const auto kind = FieldReader::index(row[0], FIRST_COMMAND, LAST_COMMAND);
        if (!kind) return std::nullopt;
        return Command{*kind, FieldReader::toWhole(row[1])};
    });
}

std::vector<std::int32_t> FightGoldDataProxy::moveMines() const { return minesOfRows(warPersonData[MOVE_MINES]); }

std::vector<std::int32_t> FightGoldDataProxy::attackMines() const { return minesOfRows(warPersonData[ATTACK_MINES]); }

std::vector<std::int32_t> FightGoldDataProxy::eventMines() const { return minesOfRows(eventData); }

}  // namespace kestoria
