#pragma once

#include <array>
#include <string>

namespace kestoria {

// One step of a tutorial lesson, fixed at build time: the id the server is told when the step is
// done, how the step is finished (its type), the overlay frame that shows it (from 1) and the mode
// the skip request names. The whole table is the STEP_ instances; step 15 is run by modes 2 and 7.
class LeaderStep {
public:
    // How a shown step is finished.
    static constexpr int DIALOG = 0;   // the talking-head dialog's last tap
    static constexpr int TIPS = 1;     // only a nextStep() from elsewhere
    static constexpr int TAP = 2;      // any tap on the overlay
    static constexpr int HOT_SPOT = 3; // a tap on a hot-spot opens its screen; any tap ends it

    constexpr LeaderStep(int stepId, int stepType, int stepFrame, int mode)
        : id(stepId), type(stepType), frame(stepFrame), modeID(mode) {}
    LeaderStep(const LeaderStep&) = delete;
    LeaderStep& operator=(const LeaderStep&) = delete;

    const int id;
    const int type;
    const int frame;
    const int modeID;

    static const LeaderStep STEP_0, STEP_1, STEP_2, STEP_3, STEP_4, STEP_5, STEP_6, STEP_7, STEP_8, STEP_9, STEP_10,
        STEP_11, STEP_12, STEP_13, STEP_14, STEP_15, STEP_16, STEP_17, STEP_18, STEP_19, STEP_20, STEP_21, STEP_501,
        STEP_502, STEP_503, STEP_504, STEP_505, STEP_506, STEP_201, STEP_202, STEP_203, STEP_204;
    // The table in its order.
    static const std::array<const LeaderStep*, 32>& all();
};

}  // namespace kestoria
