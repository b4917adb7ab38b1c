/*
 * Turns a battle script's text code into the step to play by looking it up in a constant table of
 * number ranges. of() has parse() split the text into kind and number, then takes the first row of
 * that kind whose range holds the number. Malformed text and numbers in no range come out as the
 * same unnamed step, so a caller needs no error path.
 */
#include "views/fight/FightStepCode.h"

#include <algorithm>
#include <charconv>

namespace kestoria {

namespace {

using A = FightStepCode::Action;

constexpr int TEXTS = 4003;
constexpr int MOVES = 4004;
constexpr int CHANGES = 4008;
constexpr std::size_t DIGITS = 4;

}  // namespace

// Both ends of a range count, and no two ranges of a kind overlap, so row order does not matter.
// The array size must equal the number of rows: spare rows would be zero-filled and match
// "0000,0000".
const std::array<FightStepCode::Row, 22> FightStepCode::ROWS{{
    {TEXTS, 1, 30, {A::TextEffect, 3, false}},
    {MOVES, 1, 1, {A::AttackRun, 3, false}},
    {MOVES, 2, 2, {A::Projectile, 1, false}},
    {MOVES, 3, 4, {A::OneShot, 4, false}},
    {MOVES, 5, 5, {A::OneShot, 6, false}},
    {MOVES, 6, 8, {A::OneShot, 0, true}},
    {CHANGES, 1, 1, {A::Gain, 0, true}},
    {CHANGES, 2, 2, {A::Loss, 0, true}},
    {CHANGES, 3, 3, {A::Morale, 0, false}},
    {CHANGES, 4, 4, {A::Pause, 5, false}},
    {CHANGES, 5, 8, {A::TextEffect, 3, false}},
    {CHANGES, 9, 9, {A::LastingOn, 0, false}},
    {CHANGES, 10, 10, {A::LastingOff, 0, false}},
    {CHANGES, 11, 11, {A::LastingOn, 0, false}},
    {CHANGES, 12, 12, {A::LastingOff, 0, false}},
    {CHANGES, 13, 13, {A::LastingOn, 0, false}},
    {CHANGES, 14, 14, {A::LastingOff, 0, false}},
    {CHANGES, 15, 15, {A::LastingOn, 0, false}},
    {CHANGES, 16, 16, {A::LastingOff, 0, false}},
    {CHANGES, 17, 17, {A::LastingOn, 0, false}},
    {CHANGES, 18, 18, {A::LastingOff, 0, false}},
    {CHANGES, 19, 19, {A::Death, 0, true}},
}};

std::optional<std::pair<int, int>> FightStepCode::parse(std::string_view code) {
    // Nine characters with the comma at index 4: "4008,0006" gives 4008 and 6, while "4008,6" is
    // refused.
    if (code.size() != 2 * DIGITS + 1 || code[DIGITS] != ',') return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        // from_chars would take a minus sign and would stop at a letter, reading "12x4" as 12, so
        // the digits are checked first. Four digits fit an int, so its result needs no check.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    };
    const auto kind = number(code.substr(0, DIGITS));
    const auto index = number(code.substr(DIGITS + 1));
    if (!kind || !index) return std::nullopt;
    return std::pair{*kind, *index};
}

FightStepCode::Step FightStepCode::of(std::string_view code) {
    constexpr Step UNNAMED{A::Unnamed, 0, true};
    const auto parsed = parse(code);
    if (!parsed) return UNNAMED;
    const auto [kind, index] = *parsed;
    const auto row = std::find_if(ROWS.begin(), ROWS.end(), [kind = kind, index = index](const Row& r) {
        return r.kind == kind && r.first <= index && index <= r.last;
    });
    return row == ROWS.end() ? UNNAMED : row->step;
}

}  // namespace kestoria
