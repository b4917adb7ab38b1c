/*
 * Defines the tutorial's fixed steps and a list of pointers to them. A row gives the step id, the
 * way the step is finished, the overlay frame and the mode a skip names. The constructor is
 * constexpr and its arguments are constants, so the steps are ready before any dynamic
 * initialisation. They cannot be copied and are handed about by address.
 */
#include "views/leader/LeaderStep.h"

namespace kestoria {

// Shares frame 1 with step 1; no row of the LeaderMode table runs this step.
const LeaderStep LeaderStep::STEP_0{0, DIALOG, 1, 1};
const LeaderStep LeaderStep::STEP_1{1, TAP, 1, 1};
const LeaderStep LeaderStep::STEP_2{2, TAP, 2, 1};
const LeaderStep LeaderStep::STEP_3{3, TAP, 3, 1};
const LeaderStep LeaderStep::STEP_4{4, TAP, 4, 1};
const LeaderStep LeaderStep::STEP_5{5, TAP, 5, 1};
const LeaderStep LeaderStep::STEP_6{6, TAP, 6, 2};
const LeaderStep LeaderStep::STEP_7{7, TAP, 7, 2};
const LeaderStep LeaderStep::STEP_8{8, TAP, 8, 2};
const LeaderStep LeaderStep::STEP_9{9, TAP, 9, 2};
const LeaderStep LeaderStep::STEP_10{10, HOT_SPOT, 10, 3};
const LeaderStep LeaderStep::STEP_11{11, HOT_SPOT, 11, 4};
const LeaderStep LeaderStep::STEP_12{12, TAP, 12, 5};
const LeaderStep LeaderStep::STEP_13{13, TAP, 13, 6};
const LeaderStep LeaderStep::STEP_14{14, TAP, 14, 6};
// A step carries a single mode id, so a skip names mode 2 here even while mode 7 runs the step.
const LeaderStep LeaderStep::STEP_15{15, HOT_SPOT, 15, 2};
const LeaderStep LeaderStep::STEP_16{16, HOT_SPOT, 16, 8};
const LeaderStep LeaderStep::STEP_17{17, HOT_SPOT, 17, 9};
const LeaderStep LeaderStep::STEP_18{18, HOT_SPOT, 18, 10};
const LeaderStep LeaderStep::STEP_19{19, HOT_SPOT, 19, 11};
const LeaderStep LeaderStep::STEP_20{20, TAP, 20, 12};
const LeaderStep LeaderStep::STEP_21{21, TAP, 21, 12};
// For steps 1 to 21 the frame equals the step id; from here on it does not: step 501 is frame 26.
const LeaderStep LeaderStep::STEP_501{501, HOT_SPOT, 26, 101};
const LeaderStep LeaderStep::STEP_502{502, HOT_SPOT, 27, 102};
const LeaderStep LeaderStep::STEP_503{503, HOT_SPOT, 28, 103};
const LeaderStep LeaderStep::STEP_504{504, HOT_SPOT, 29, 104};
const LeaderStep LeaderStep::STEP_505{505, HOT_SPOT, 30, 105};
// Same picture as step 505, but with its own step id and mode.
const LeaderStep LeaderStep::STEP_506{506, HOT_SPOT, 30, 106};
const LeaderStep LeaderStep::STEP_201{201, HOT_SPOT, 22, 201};
const LeaderStep LeaderStep::STEP_202{202, HOT_SPOT, 23, 202};
const LeaderStep LeaderStep::STEP_203{203, HOT_SPOT, 24, 203};
const LeaderStep LeaderStep::STEP_204{204, HOT_SPOT, 25, 204};

// A position is not a step id: index 21 holds step 21, but index 22 holds step 501 and index 28
// step 201.
const std::array<const LeaderStep*, 32>& LeaderStep::all() {
    static const std::array<const LeaderStep*, 32> table{
        &STEP_0,   &STEP_1,   &STEP_2,   &STEP_3,   &STEP_4,   &STEP_5,   &STEP_6,   &STEP_7,
        &STEP_8,   &STEP_9,   &STEP_10,  &STEP_11,  &STEP_12,  &STEP_13,  &STEP_14,  &STEP_15,
        &STEP_16,  &STEP_17,  &STEP_18,  &STEP_19,  &STEP_20,  &STEP_21,  &STEP_501, &STEP_502,
        &STEP_503, &STEP_504, &STEP_505, &STEP_506, &STEP_201, &STEP_202, &STEP_203, &STEP_204};
    return table;
}

}  // namespace kestoria
