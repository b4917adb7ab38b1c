#pragma once

#include <memory>
#include <string>

namespace platform {

class SelectableList;

// What a list tells a cell about the item it shows: its label, its index among the items, its
// row and column, and the list that holds the cell.
struct ListData {
    std::string label;
    int index = -1;
    int row = 0;
    int column = 0;
    std::weak_ptr<SelectableList> owner;
};

}  // namespace platform
