/*
 * A set function decides alone, even when it returns empty text; a null field gives an empty
 * label.
 */
#include "platform/controls/LabelSource.h"

namespace platform {

std::string LabelSource::itemToLabel(const ListItem& item) const {
    if (labelFunction_) return labelFunction_(item);
    const Value label = item.field(labelField_);
    return label.isNull() ? std::string() : label.toString();
}

}  // namespace platform
