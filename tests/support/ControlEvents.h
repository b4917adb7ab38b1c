/*
 * Turns a control's change and page events into short strings, kept in the order they were raised,
 * so a test can compare a whole sequence at once.
 */
#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/PageChangeEvent.h"

#include <string>
#include <vector>

namespace testsupport {

// Records what a ready-made control raises: "change" for Event::CHANGE, "page-1" or "page0"
// for a page change with its direction.
class ControlEvents : public platform::Lifetime {
public:
    explicit ControlEvents(platform::EventDispatcher& control) {
        control.addEventListener(platform::Event::CHANGE, this, &ControlEvents::onChange);
        control.addEventListener(platform::PageChangeEvent::PAGE_CHANGE, this, &ControlEvents::onPage);
    }

    // This is the live list: later events extend it and clear() empties it, so copy it to keep a
    // state.
    [[nodiscard]] const std::vector<std::string>& seen() const { return seen_; }
    // Page entries are left out: "change", "page1", "change" gives 2.
    [[nodiscard]] int changes() const {
        int n = 0;
        for (const auto& s : seen_) n += s == "change" ? 1 : 0;
        return n;
    }
    void clear() { seen_.clear(); }

private:
    void onChange() { seen_.push_back("change"); }
    // A negative direction brings its own sign and a positive one gets none, so 1 gives "page1".
    void onPage(platform::PageChangeEvent& e) { seen_.push_back("page" + std::to_string(e.direction())); }

    std::vector<std::string> seen_;
};

}  // namespace testsupport
