/*
 * Keeps the selected index and pointer in step by working out both from the seats at every
 * selection. The pointer is borrowed, so drop() has to be called when the seats are destroyed.
 */
#include "views/component/list/RenderSelection.h"

namespace kestoria {

void RenderSelection::select(const Seats& seats, int index) {
    const bool valid = index >= 0 && index < static_cast<int>(seats.size());
    index_ = valid ? index : -1;
    item_ = valid ? seats[static_cast<std::size_t>(index)].get() : nullptr;
    for (const auto& seat : seats) seat->setSelected(seat.get() == item_);
}

void RenderSelection::select(const Seats& seats, const IRender* renderer) {
    // Stays -1 when no seat matches, which the index overload turns into no selection.
    int index = -1;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].get() == renderer) index = static_cast<int>(i);
    }
    select(seats, index);
}

void RenderSelection::drop() {
    item_ = nullptr;
    index_ = -1;
}

int RenderSelection::indexOf(const Seats& seats, const platform::DisplayObject* skin) {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        if (seats[i]->skin().get() == skin) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kestoria
