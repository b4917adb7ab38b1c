#pragma once

#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace platform {

// Counts changes to anything drawn (object properties, drawing commands, tree edits), so that a
// window redraws only after one and an idle client draws nothing. The watcher is told of the
// first change after each rearm() only, so a burst of changes costs it a single call.
//
// A change that one display object records in its own stamp (its place, alpha, filters, text,
// drawing or children) is an object change: the painter finds it by comparing stamps and redraws
// only where that object was and is. Any other change (the keyboard's focus, a caret, a bitmap's
// pixels, the text-entry layer's focus and fields) is a whole change: the next frame is drawn
// whole. A change known to stay inside a box of the stage (a keystroke in a text-entry field) is
// a box change: the next frame redraws that box with the objects' changes.
class DisplayChanges {
public:
    // Returns the new revision: a stamp that no other change shares.
    static std::uint64_t changed() {
        wholeRevision_ = notify();
        return wholeRevision_;
    }
    static std::uint64_t objectChanged() { return notify(); }
    static std::uint64_t boxChanged(const Rectangle& stageBox) {
        if (stageBox.width > 0 && stageBox.height > 0) changedBox_ = changedBox_ ? changedBox_->unionWith(stageBox) : stageBox;
        return notify();
    }
    // The boxes changed since the last call, united in one; nothing when none changed.
    [[nodiscard]] static std::optional<Rectangle> takeChangedBox() { return std::exchange(changedBox_, std::nullopt); }
    // A fresh stamp for a new object, telling no one: a new object shows only once it is added.
    [[nodiscard]] static std::uint64_t stamp() { return ++revision_; }
    [[nodiscard]] static std::uint64_t revision() { return revision_; }
    // The revision of the last whole change.
    [[nodiscard]] static std::uint64_t wholeRevision() { return wholeRevision_; }

    // One watcher at a time (the window); an empty function removes it.
    static void setWatcher(std::function<void()> watcher);
    // The watcher has caught up: tell it of the next change.
    static void rearm() { told_ = false; }

private:
    static std::uint64_t notify() {
        ++revision_;
        if (!told_ && watcher_) {
            told_ = true;
            watcher_();
        }
        return revision_;
    }

    static inline std::uint64_t revision_ = 0;
    static inline std::uint64_t wholeRevision_ = 0;
    static inline std::optional<Rectangle> changedBox_;
    static inline bool told_ = false;
    static inline std::function<void()> watcher_;
};

}  // namespace platform
