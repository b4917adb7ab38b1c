#pragma once

#include "platform/controls/DataProvider.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// Items for the list tests: rows {"label": "row i"}, or the plain numbers 0 to count - 1.
inline std::shared_ptr<platform::DataProvider> labelledRows(int count) {
    std::vector<platform::ListItem> items;
    for (int i = 0; i < count; ++i) {
        items.emplace_back(platform::Value::object({{"label", "row " + std::to_string(i)}}));
    }
    return std::make_shared<platform::DataProvider>(std::move(items));
}

inline std::shared_ptr<platform::DataProvider> numberItems(int count) {
    std::vector<platform::ListItem> items;
    for (int i = 0; i < count; ++i) items.emplace_back(platform::Value(i));
    return std::make_shared<platform::DataProvider>(std::move(items));
}

}  // namespace testsupport
