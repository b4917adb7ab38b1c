#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <cstddef>
#include <vector>

namespace kestoria {

// The one-on-one battle playback, the level-one view of a battle, started with its 25 values.
class FightNormal : public BaseView {
public:
    static constexpr std::size_t VALUE_COUNT = 25;

    explicit FightNormal(bool first = false) : first_(first) {}

    // The values in playback order: an unread value, attacker name and level, defender name and
    // level, background id, skip allowed, units, steps, result code, attacker and defender
    // losses, result text, army name, award type and amount, prize sprite, name and quality,
    // main and minor attribute codes and values, hero name, hero face.
    void show(std::vector<platform::Value> values) { values_ = std::move(values); }

    [[nodiscard]] bool first() const { return first_; }
    [[nodiscard]] const std::vector<platform::Value>& values() const { return values_; }

private:
    bool first_;
    std::vector<platform::Value> values_;
};

}  // namespace kestoria
