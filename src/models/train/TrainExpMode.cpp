/*
 * Builds a mode from a row in column order, then discards it when its id is out of range, giving
 * null.
 */
#include "models/train/TrainExpMode.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = TrainExpMode;

const RowLayout<S> modeRow{&S::Id, &S::Name, &S::AddedExp, &S::CostType, &S::CostNum};

}  // namespace

std::shared_ptr<TrainExpMode> TrainExpMode::fromRow(const platform::Value& row) {
    auto mode = modeRow.make(row);
    if (mode->Id < FIRST_MODE || mode->Id > LAST_MODE) return nullptr;
    return mode;
}

}  // namespace kestoria
