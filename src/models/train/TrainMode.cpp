/*
 * Builds one training duration from a row; the member order in the layout is the column order.
 */
#include "models/train/TrainMode.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = TrainMode;

const RowLayout<S> durationRow{&S::Id, &S::TrainTime, &S::CostType, &S::CostNum};

}  // namespace

std::shared_ptr<TrainMode> TrainMode::fromRow(const platform::Value& row) { return durationRow.make(row); }

}  // namespace kestoria
