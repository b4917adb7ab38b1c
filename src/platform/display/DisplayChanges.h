#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Counts changes to anything drawn (object properties, drawing commands, tree edits), so that a
// window redraws only after one and an idle client draws nothing. The watcher is told of the
// first change after each rearm() only, so a burst of changes costs it a single call.
class DisplayChanges {
public:
    // Returns the new revision: a stamp that no other change shares.
    static std::uint64_t changed() {
        ++revision_;
        if (!told_ && watcher_) {
            told_ = true;
            watcher_();
        }
        return revision_;
    }
    [[nodiscard]] static std::uint64_t revision() { return revision_; }

    // One watcher at a time (the window); an empty function removes it.
    static void setWatcher(std::function<void()> watcher);
    // The watcher has caught up: tell it of the next change.
    static void rearm() { told_ = false; }

private:
    static inline std::uint64_t revision_ = 0;
    static inline bool told_ = false;
    static inline std::function<void()> watcher_;
};

}  // namespace platform
