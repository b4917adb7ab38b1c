/*
 * Makes a maid task from a table row through one shared layout; isAdd is not part of it.
 */
#include "models/maid/MaidTaskVO.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using T = MaidTaskVO;

const RowLayout<T> taskRow{&T::type, &T::target, &T::state, &T::CD, &T::count, &T::intro};

}  // namespace

std::shared_ptr<MaidTaskVO> MaidTaskVO::fromRow(const platform::Value& row) { return taskRow.make(row); }

}  // namespace kestoria
