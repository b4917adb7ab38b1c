#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace kestoria {

// The battle script's step codes: what each one plays at the acting seat and how long the
// playback waits before the next step. A step's pending count N puts the next step N + 1 clock
// ticks later; a same-tick code lets the next step play in the same tick. Codes are game ids
// "kind,number" (four digits each); one the table does not name plays nothing, in the same tick.
class FightStepCode {
public:
    enum class Action {
        TextEffect,   // a text effect of the code
        AttackRun,    // the unit's figures run their attack
        Projectile,   // a projectile flies to the target seat
        OneShot,      // a one-shot effect of the code
        Gain,         // troops + value
        Loss,         // troops - value, then the defence run
        Morale,       // morale := value; nothing drawn
        Pause,        // nothing
        LastingOn,    // a lasting effect of the code
        LastingOff,   // the lasting effects of the code one lower taken off
        Death,        // lasting effects off, the clip made transparent
        Unnamed,      // not in the table: nothing, in the same tick
    };

    struct Step {
        Action action;
        int pending;
        bool sameTick;
    };

    // Codes kind,first to kind,last.
    struct Row {
        int kind;
        int first;
        int last;
        Step step;
    };
    static const std::array<Row, 22> ROWS;

    // What the code plays; Unnamed for a code outside the table or not of the "kind,number" form.
    [[nodiscard]] static Step of(std::string_view code);
    // The kind and number of a "kind,number" code of four digits each.
    [[nodiscard]] static std::optional<std::pair<int, int>> parse(std::string_view code);
};

}  // namespace kestoria
