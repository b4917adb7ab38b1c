#pragma once

#include "platform/controls/ListItem.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace platform {

// The items that a list, tile list, carousel or tab bar shows, shared between the control and
// whoever fills it. Every change raises DataChangeEvent::DATA_CHANGE, on which the controls
// that show it redraw; emptying it clears their selection.
class DataProvider : public EventDispatcher {
public:
    DataProvider() = default;
    explicit DataProvider(std::vector<ListItem> items) : items_(std::move(items)) {}

    [[nodiscard]] int length() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] const std::vector<ListItem>& items() const { return items_; }
    // Throws std::out_of_range past the items.
    [[nodiscard]] const ListItem& getItemAt(int index) const;
    // The index of the same item, or -1.
    [[nodiscard]] int getItemIndex(const ListItem& item) const;

    void addItem(ListItem item);
    void addItems(std::vector<ListItem> items);
    void removeAll();

private:
    std::vector<ListItem> items_;
};

}  // namespace platform
