#pragma once

#include "events/ItemClickEvent.h"
#include "platform/controls/ListItem.h"
#include "platform/core/Lifetime.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "support/ListRows.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace storetest {

// n plain numbers 0 .. n - 1, which the grids keep in their order and the item cell does not draw.
inline std::vector<platform::ListItem> rows(int n) { return testsupport::numberItems(n)->items(); }

// What a grid's page strip shows: its arrows, and the dot lit (0 for none).
struct Strip {
    bool left;
    bool right;
    int litDot;
    bool operator==(const Strip&) const = default;

    static Strip of(const testsupport::UiDriver& ui, const platform::DisplayObject& grid) {
        Strip s{ui.get(grid, "pageMc/leftMc")->visible(), ui.get(grid, "pageMc/rightMc")->visible(), 0};
        for (int dot = 1; dot <= 5; ++dot) {
            if (ui.get<platform::MovieClip>(grid, "pageMc/page_" + std::to_string(dot))->currentFrame() == 2) {
                EXPECT_EQ(s.litDot, 0) << "one dot lit";
                s.litDot = dot;
            }
        }
        return s;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Strip& s) {
    return os << "{left " << s.left << ", right " << s.right << ", dot " << s.litDot << "}";
}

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
    void onClick(kestoria::ItemClickEvent& e) { seen_.push_back({e.getIndex(), e.geListInfo()}); }

    std::vector<Click> seen_;
};

}  // namespace storetest
