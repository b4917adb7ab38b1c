#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestoria {

// The gold-mine war: the last result of mining and inspiring, and the last fight, war map,
// own war state and command targets as the server pushed them, whole. A plain holder; the
// readers below give the entries of those lists whose mine, owner, seat or command kind lies
// in its range and skip the others, while the lists themselves stay as they arrived.
class FightGoldDataProxy {
public:
    static constexpr std::int32_t FIRST_MINE = 1;
    static constexpr std::int32_t LAST_MINE = 37;
    static constexpr std::int32_t FIRST_OWNER = 0;
    static constexpr std::int32_t LAST_OWNER = 3;
    static constexpr std::int32_t FIRST_SEAT = 1;  // seats above 9 are the defender's
    static constexpr std::int32_t LAST_SEAT = 18;
    static constexpr std::int32_t FIRST_COMMAND = 1;
    static constexpr std::int32_t LAST_COMMAND = 4;

    // A mine of the war map: its owner (each drawn with its own flag; none for an owner out of
    // range) and whether it is doubled.
    struct Mine {
        std::int32_t number = 0;
        std::optional<std::int32_t> owner;
        bool doubled = false;
        bool operator==(const Mine&) const = default;
    };
    // A unit of a fight and one step of the fight's script.
    struct Unit {
        std::int32_t seat = 0;
        std::int64_t troops = 0;
        std::int64_t fullTroops = 0;
        bool operator==(const Unit&) const = default;
    };
    struct Step {
        std::int32_t seat = 0;
        std::string code;  // "4008,0024" attack, "4008,0025" hurt, "4008,0026" loses, "4008,0027" gains
        std::int64_t value = 0;
        bool operator==(const Step&) const = default;
    };
    // A war command with the uses left (0: the command is disabled).
    struct Command {
        std::int32_t kind = 0;
        std::int32_t usesLeft = 0;
        bool operator==(const Command&) const = default;
    };

    std::string reseiveGold;     // what mining gave (302/14), shown in the self-closing box
    bool inspireSucess = false;  // 302/16
    std::string inspireResult;   // 302/16
    platform::Value fightData;      // 302/17: names, levels, units (field 4), steps (5), result
    platform::Value goldWarData;    // 302/18: field 0 the mines [number, owner, doubled]
    platform::Value warPersonData;  // 302/19: the player's own war state
    platform::Value eventData;      // 302/21: rows of the mines the picked war command can target

    [[nodiscard]] std::vector<Unit> fightUnits() const;
    [[nodiscard]] std::vector<Step> fightSteps() const;
    [[nodiscard]] std::vector<Mine> mines() const;
    // The same readers over the fields of a fight and the rows of a war map.
    [[nodiscard]] static std::vector<Unit> unitsOf(const platform::Value& fight);
    [[nodiscard]] static std::vector<Step> stepsOf(const platform::Value& fight);
    [[nodiscard]] static std::vector<Mine> minesOf(const platform::Value& rows);
    // Field 11 of the war state: the mine the player stands on.
    [[nodiscard]] std::optional<std::int32_t> standingMine() const;
    [[nodiscard]] std::vector<Command> warCommands() const;
    // The commands of a table of rows [type, uses left] (field 15 of the war state).
    [[nodiscard]] static std::vector<Command> commandsOf(const platform::Value& rows);
    // The mines of the war state's fields 16 and 17 and of the command targets: column 0 of
    // their rows.
    [[nodiscard]] std::vector<std::int32_t> moveMines() const;
    [[nodiscard]] std::vector<std::int32_t> attackMines() const;
    [[nodiscard]] std::vector<std::int32_t> eventMines() const;
    // The mines of a table of rows whose column 0 is a mine number, and a mine number alone.
    [[nodiscard]] static std::vector<std::int32_t> mineNumbersOf(const platform::Value& rows);
    [[nodiscard]] static std::optional<std::int32_t> mineOf(const platform::Value& number);
};

}  // namespace kestoria
