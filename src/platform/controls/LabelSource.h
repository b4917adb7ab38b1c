#pragma once

#include "platform/controls/ListItem.h"

#include <functional>
#include <string>

namespace platform {

// How a control turns an item into its label: the label function when one is set, else the
// text of the item's label field ("label" unless set), else nothing.
class LabelSource {
public:
    using LabelFunction = std::function<std::string(const ListItem&)>;

    [[nodiscard]] const std::string& labelField() const { return labelField_; }
    void setLabelField(std::string field) { labelField_ = std::move(field); }
    void setLabelFunction(LabelFunction fn) { labelFunction_ = std::move(fn); }

    [[nodiscard]] std::string itemToLabel(const ListItem& item) const;

private:
    std::string labelField_ = "label";
    LabelFunction labelFunction_;
};

}  // namespace platform
