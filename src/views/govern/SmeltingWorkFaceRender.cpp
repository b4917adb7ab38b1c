/*
 * Supplies the two answers that differ from the base render: an empty label, and a picture name
 * made from the row's code.
 */
#include "views/govern/SmeltingWorkFaceRender.h"

#include "utils/FieldReader.h"

namespace kestoria {

std::string SmeltingWorkFaceRender::labelOf(const platform::Value& /*row*/) const { return {}; }

std::string SmeltingWorkFaceRender::iconOf(const platform::Value& row) const {
    return assetName(PICTURE, FieldReader::toText(row[0]));
}

}  // namespace kestoria
