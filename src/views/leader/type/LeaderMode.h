#pragma once

#include <string_view>
#include <vector>

namespace kestoria {

class LeaderStep;
class ViewController;

// One lesson as data: the steps a mode runs, in order, its tap hot-spots and what it does beside
// moving on when a step is complete. Every LeaderModel_ class runs its row of this table.
class LeaderMode {
public:
    // The screen a hot-spot opens: an opener of the view controller with its tab or kind; no
    // opener stands for the cooldown queue window, shown as a pop-up nobody remembers.
    struct Target {
        void (ViewController::*open)(int) = nullptr;
        int tab = 0;
        void go() const;
    };
    // A hot-spot at stage coordinates; width 0 keeps the clip's own. `placedAfter` 0 places it
    // when the mode is made, a step id after that step is complete and the next one started.
    struct HotSpot {
        double x;
        double y;
        double width;
        Target target;
        int placedAfter = 0;
    };
    // Run when the step `afterStep` is complete, before or after the next step starts (for the
    // last step: before the mode ends).
    struct Extra {
        int afterStep;
        void (*run)();
        bool beforeNext;
    };

    int id;
    std::vector<const LeaderStep*> steps;
    std::vector<HotSpot> hotSpots;
    std::vector<Extra> extras;

    // The row of the mode, or null for an id without a lesson.
    [[nodiscard]] static const LeaderMode* of(int id);
    // Every row, in id order of the ranges 1-12, 101-106, 201-204.
    [[nodiscard]] static const std::vector<LeaderMode>& all();
};

}  // namespace kestoria
