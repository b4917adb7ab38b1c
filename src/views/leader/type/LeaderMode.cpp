/*
 * Describes the tutorial's lessons as rows of data: their steps, the hot-spots laid over the
 * overlay and the actions run beside a step change. A mode finds its row with of(), which searches
 * the static table of all(). The small functions and Target constants at the top are the actions
 * and screens the rows refer to, and Target::go() opens the screen of a tapped hot-spot.
 */
#include "views/leader/type/LeaderMode.h"

#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "views/conquest/ConquestView.h"
#include "views/leader/LeaderStep.h"
#include "views/main/CdListView.h"
#include "views/nationArea/NationAreaView.h"

#include <memory>

namespace kestoria {

namespace {

using S = LeaderStep;
using V = ViewController;

// The hot-spots' places: one in the middle, or a left and a right one.
constexpr double MIDDLE_X = 315;
constexpr double LEFT_X = 218;
constexpr double RIGHT_X = 475;
constexpr double ROW_Y = 450;
constexpr double WIDE = 280;

// A free function because Extra::run is a plain pointer without arguments, which cannot hold a
// member function; the other actions are wrapped for the same reason.
void showMainCity() { V::Instance().showMainCity(); }

void showWorldMap() { V::Instance().showWorldMap(); }

// The conquest map the player has reached, as the server decides.
void askConquest() { ConquestView::sendMap(ModelLocator::Instance().playerProxy().Conquest); }

void showNationArea() { PopWiewController::PopViewLeftToCenter(std::make_shared<NationAreaView>(), nullptr, false); }

// The number is the argument passed to the opener, so one opener serves several targets:
// showHeroView gets 1, 2 or 4 for the three hero entries.
const LeaderMode::Target QUESTS{&V::showMissionView, 1};
const LeaderMode::Target EQUIPMENT{&V::showHeroView, 1};
const LeaderMode::Target TRAINING{&V::showHeroView, 2};
const LeaderMode::Target RECRUIT{&V::showHeroView, 4};
const LeaderMode::Target FORMATION{&V::showArmyView, 0};
const LeaderMode::Target TECHNOLOGIES{&V::showArmyView, 2};
const LeaderMode::Target ENHANCE{&V::showStoreHoseView, 2};
const LeaderMode::Target LEVY{&V::showGovernView, 0};
const LeaderMode::Target FARMS{&V::showAreaFoodView, 0};
// Left without an opener on purpose: go() then shows the cooldown window.
const LeaderMode::Target COOLDOWNS{};

// Two hot-spots side by side.
std::vector<LeaderMode::HotSpot> pair(LeaderMode::Target left, LeaderMode::Target right) {
    // The width 0 keeps the clip's own size, and the omitted last value leaves placedAfter at 0,
    // so both are placed when the mode is made.
    return {{LEFT_X, ROW_Y, 0, left}, {RIGHT_X, ROW_Y, 0, right}};
}

}  // namespace

void LeaderMode::Target::go() const {
    if (open) {
        (V::Instance().*open)(tab);
    } else {
        // The tab is not used on this branch, and a new window is made for each call.
        PopWiewController::PopViewLeftToCenter(std::make_shared<CdListView>(), nullptr, false);
    }
}

const std::vector<LeaderMode>& LeaderMode::all() {
    // Mode 2 uses most of the fields: after step 6 the main city is shown once step 7 has started,
    // after step 9 the conquest map is asked for before step 15 starts, and the quest hot-spot is
    // placed when step 15 has started. Mode 7 runs step 15 alone, with its hot-spot there from the
    // beginning. In mode 12 both actions belong to the last step, 21, and run before the mode
    // ends.
    static const std::vector<LeaderMode> table{
        {1, {&S::STEP_1, &S::STEP_2, &S::STEP_3, &S::STEP_4, &S::STEP_5}, {}, {}},
        {2,
         {&S::STEP_6, &S::STEP_7, &S::STEP_8, &S::STEP_9, &S::STEP_15},
         {{MIDDLE_X, 420, WIDE, QUESTS, 9}},
         {{6, &showMainCity, false}, {9, &askConquest, true}}},
        {3, {&S::STEP_10}, {{355, ROW_Y, 0, EQUIPMENT}}, {}},
        {4, {&S::STEP_11}, pair(RECRUIT, FORMATION), {}},
        {5, {&S::STEP_12}, {}, {}},
        {6, {&S::STEP_13, &S::STEP_14}, {}, {}},
        {7, {&S::STEP_15}, {{MIDDLE_X, ROW_Y, WIDE, QUESTS}}, {}},
        {8, {&S::STEP_16}, {{MIDDLE_X, ROW_Y, WIDE, TECHNOLOGIES}}, {}},
        {9, {&S::STEP_17}, {{MIDDLE_X, ROW_Y, WIDE, RECRUIT}}, {}},
        {10, {&S::STEP_18}, {{MIDDLE_X, ROW_Y, WIDE, TRAINING}}, {}},
        {11, {&S::STEP_19}, {{MIDDLE_X, ROW_Y, WIDE, FARMS}}, {}},
        {12, {&S::STEP_20, &S::STEP_21}, {}, {{21, &showWorldMap, true}, {21, &showNationArea, true}}},
        {101, {&S::STEP_501}, {{MIDDLE_X, ROW_Y, 300, COOLDOWNS}}, {}},
        {102, {&S::STEP_502}, {{346, ROW_Y, 0, LEVY}}, {}},
        {103, {&S::STEP_503}, {{MIDDLE_X, ROW_Y, 0, COOLDOWNS}}, {}},
        {104, {&S::STEP_504}, pair(ENHANCE, EQUIPMENT), {}},
        {105, {&S::STEP_505}, pair(RECRUIT, FORMATION), {}},
        {106, {&S::STEP_506}, pair(RECRUIT, FORMATION), {}},
        {201, {&S::STEP_201}, {{MIDDLE_X, ROW_Y, WIDE, ENHANCE}}, {}},
        {202, {&S::STEP_202}, pair(ENHANCE, TECHNOLOGIES), {}},
        {203, {&S::STEP_203}, pair(RECRUIT, FORMATION), {}},
        {204, {&S::STEP_204}, {{350, ROW_Y, 0, FORMATION}}, {}},
    };
    return table;
}

// The pointer stays valid for the run, because the table is static and const. An id in a gap, such
// as 13, matches no row and gives null.
const LeaderMode* LeaderMode::of(int id) {
    for (const auto& mode : all()) {
        if (mode.id == id) return &mode;
    }
    return nullptr;
}

}  // namespace kestoria
