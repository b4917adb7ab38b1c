#pragma once

#include "views/component/CDBarParas.h"

#include <memory>
#include <vector>

namespace kestoria {

// Turns the cooldown state of PlayerProxy (the last 200/6) into the cooldown queue's rows: the
// general rows (the attack quota while it runs, then smelting, levy, research and training, each
// while its feature is unlocked) and the building-queue rows (one a slot, then the summary "busy
// / open"). A row runs when more than a second of its cooldown is left; a running row counts down
// and offers the speed-up, whose ruby price is worked out at the tap from the state held then.
// A closed slot's row offers the slot for the price of one more open slot.
class CdFactory {
public:
    using Rows = std::vector<std::shared_ptr<CDBarParas>>;

    // The general rows in display order; rebuilds buildData() too.
    [[nodiscard]] Rows getCdData();
    // The slot rows and the summary row, as the last getCdData() built them.
    [[nodiscard]] const Rows& buildData() const { return buildData_; }

private:
    void buildSlots();

    Rows buildData_;
};

}  // namespace kestoria
