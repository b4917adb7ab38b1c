/*
 * Tests attach this listener to a grid and later read back what it raised: the constructor
 * subscribes, each event adds one entry to a single list in order of arrival, and clear() empties
 * that list between steps.
 */
#pragma once

#include "events/ItemClickEvent.h"
#include "platform/core/Lifetime.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace storetest {

// Records the ITEM_CLICK events that a grid raises: the index and the record of each.
class ItemClicks : public platform::Lifetime {
public:
    struct Click {
        int index;
        platform::ListItem record;
    };

    explicit ItemClicks(platform::EventDispatcher& grid) {
        grid.addEventListener(kestoria::ItemClickEvent::ITEM_CLICK, this, &ItemClicks::onClick);
    }

    [[nodiscard]] const std::vector<Click>& seen() const { return seen_; }
    [[nodiscard]] std::vector<int> indices() const {
        std::vector<int> out;
        for (const Click& c : seen_) out.push_back(c.index);
        return out;
    }
    void clear() { seen_.clear(); }

private:
    // Takes the index and the record out of the event, so a test can check them after the dispatch
    // has ended.
    void onClick(kestoria::ItemClickEvent& e) { seen_.push_back({e.getIndex(), e.geListInfo()}); }

    std::vector<Click> seen_;
};

}  // namespace storetest
