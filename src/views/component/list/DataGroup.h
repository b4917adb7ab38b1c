#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <vector>

namespace kestoria {

// The cells of a dragged list: its records, `crows` of them across (fixed, at least 1), and
// `columns`, the number of rows they take, rounded up.
class DataGroup {
public:
    explicit DataGroup(int crows = 1) : crows_(crows < 1 ? 1 : crows) {}

    [[nodiscard]] int crows() const { return crows_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] const std::vector<platform::ListItem>& records() const { return records_; }
    void setRecords(std::vector<platform::ListItem> records);

    [[nodiscard]] std::vector<std::unique_ptr<IRender>>& seats() { return seats_; }
    [[nodiscard]] const std::vector<std::unique_ptr<IRender>>& seats() const { return seats_; }

private:
    int crows_;
    int columns_ = 0;
    std::vector<platform::ListItem> records_;
    std::vector<std::unique_ptr<IRender>> seats_;
};

}  // namespace kestoria
