/*
 * Draws a page by writing every seat, so nothing of the previous page stays behind. New records
 * work out the last page and draw again, but setSeats() draws nothing: new seats wait for the next
 * showPage() or setRecords().
 */
#include "views/component/list/SeatControl.h"

#include <algorithm>

namespace kestoria {

void SeatControl::setSeats(std::vector<std::unique_ptr<IRender>> seats) {
    destroySeats();
    seats_ = std::move(seats);
}

void SeatControl::setRecords(std::vector<platform::ListItem> records) {
    records_ = std::move(records);
    const int count = static_cast<int>(records_.size());
    // A list without a page size has one page, and it shows nothing.
    lastPage_ = pageSize_ > 0 ? std::max(1, (count + pageSize_ - 1) / pageSize_) : 1;
    showPage(currentPage_);
}

void SeatControl::showPage(int page) {
    currentPage_ = std::clamp(page, 1, lastPage_);
    // With 7 records and a page size of 3 there are 3 pages; page 3 starts at index 6, and its
    // second and third seats get an empty item.
    const std::size_t first = static_cast<std::size_t>(currentPage_ - 1) * static_cast<std::size_t>(pageSize_);
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const std::size_t at = first + i;
        const bool onPage = static_cast<int>(i) < pageSize_ && at < records_.size();
        seats_[i]->setData(onPage ? records_[at] : platform::ListItem());
        seats_[i]->showData();
    }
}

void SeatControl::destroySeats() {
    for (const auto& seat : seats_) seat->destroy();
    seats_.clear();
}

}  // namespace kestoria
