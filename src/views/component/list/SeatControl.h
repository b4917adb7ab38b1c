#pragma once

#include "platform/controls/ListItem.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <vector>

namespace kestoria {

// The paging of a list of fixed seats: page p shows records (p - 1) x page size onwards, one
// to a seat; seats past the records, and past the page size, are given null. Giving records
// keeps the current page, brought within the new pages, and draws it again.
class SeatControl {
public:
    explicit SeatControl(int pageSize = 0) : pageSize_(pageSize) {}

    [[nodiscard]] int pageSize() const { return pageSize_; }
    [[nodiscard]] int lastPage() const { return lastPage_; }
    [[nodiscard]] int currentPage() const { return currentPage_; }
    [[nodiscard]] const std::vector<platform::ListItem>& records() const { return records_; }
    [[nodiscard]] const std::vector<std::unique_ptr<IRender>>& seats() const { return seats_; }

    // Takes the seats, destroying the ones held before.
    void setSeats(std::vector<std::unique_ptr<IRender>> seats);
    void setRecords(std::vector<platform::ListItem> records);
    // Pages outside 1 to the last page are brought within.
    void showPage(int page);
    void destroySeats();

private:
    int pageSize_;
    int lastPage_ = 1;
    int currentPage_ = 1;
    std::vector<platform::ListItem> records_;
    std::vector<std::unique_ptr<IRender>> seats_;
};

}  // namespace kestoria
