/*
 * Holds the items in a vector and reports each change after it is made, so a listener that reads
 * the provider during the event finds the new state. Adding one item goes through the same path as
 * adding many.
 */
#include "platform/controls/DataProvider.h"

#include "platform/events/DataChangeEvent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

const ListItem& DataProvider::getItemAt(int index) const {
    if (index < 0 || index >= length()) {
        throw std::out_of_range("no item " + std::to_string(index) + " among " + std::to_string(length()));
    }
    return items_[static_cast<std::size_t>(index)];
}

int DataProvider::getItemIndex(const ListItem& item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void DataProvider::addItem(ListItem item) {
    std::vector<ListItem> one;
    one.push_back(std::move(item));
    addItems(std::move(one));
}

void DataProvider::addItems(std::vector<ListItem> items) {
    // An empty batch changes nothing, so it raises no event.
    if (items.empty()) return;
    const int start = length();
    for (auto& item : items) items_.push_back(std::move(item));
    // Both ends are inclusive: two items added to three give 3 and 4.
    dispatchEvent(DataChangeEvent(DataChangeEvent::Kind::Add, start, length() - 1));
}

void DataProvider::removeAll() {
    // Counted before clearing, since the event names the range that is gone.
    const int before = length();
    items_.clear();
    dispatchEvent(DataChangeEvent(DataChangeEvent::Kind::RemoveAll, 0, before - 1));
}

}  // namespace platform
