/*
 * Builds a power-up mode from the first four columns of a row, in the order the layout lists them.
 */
#include "models/train/CultivateMode.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = CultivateMode;

const RowLayout<S> modeRow{&S::Id, &S::Name, &S::CostType, &S::CostValue};

}  // namespace

std::shared_ptr<CultivateMode> CultivateMode::fromRow(const platform::Value& row) { return modeRow.make(row); }

}  // namespace kestoria
