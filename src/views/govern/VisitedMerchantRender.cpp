/*
 * Gives an empty label whatever the row, leaving only the picture.
 */
#include "views/govern/VisitedMerchantRender.h"

namespace kestoria {

std::string VisitedMerchantRender::labelOf(const platform::Value& /*row*/) const { return {}; }

}  // namespace kestoria
