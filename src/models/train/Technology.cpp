/*
 * Turns one server row into a shared Technology through a fixed layout, whose member order is the
 * column order.
 */
#include "models/train/Technology.h"

#include "utils/RowLayout.h"

namespace kestoria {

namespace {

using S = Technology;

const RowLayout<S> techRow{&S::Id, &S::Name, &S::Lv, &S::RequireLv, &S::ExploitNum, &S::MinuteNum, &S::Introduction};

}  // namespace

std::shared_ptr<Technology> Technology::fromRow(const platform::Value& row) { return techRow.make(row); }

}  // namespace kestoria
