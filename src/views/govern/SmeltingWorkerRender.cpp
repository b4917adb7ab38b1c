/*
 * Feeds the base seat's drawing with column 3 of the row as label text and one fixed picture
 * whatever the row holds.
 */
#include "views/govern/SmeltingWorkerRender.h"

#include "utils/FieldReader.h"

namespace kestoria {

namespace {

constexpr std::size_t LEVEL = 3;

}  // namespace

std::string SmeltingWorkerRender::labelOf(const platform::Value& row) const { return FieldReader::toText(row[LEVEL]); }

std::string SmeltingWorkerRender::iconOf(const platform::Value& /*row*/) const { return std::string(PICTURE); }

}  // namespace kestoria
