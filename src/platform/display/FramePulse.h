#pragma once

#include "platform/display/FrameHold.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class MovieClip;

// Drives enter-frame events and clip timelines from the scheduler's frame pulse, held only
// while an object listens for enter-frame or a playing clip is on the stage: an idle tree has no
// frame due. Each pulse moves the timelines, then raises enter-frame, in registration order;
// what registers during a pulse waits for the next. Enter-frame goes straight to each listening
// object, on the stage or not, without capture or bubbling. Frames need an installed scheduler.
class FramePulse {
public:
    static FramePulse& instance();

    void watchEnterFrame(DisplayObject* object);
    void unwatchEnterFrame(DisplayObject* object);
    void watchTimeline(MovieClip* clip);
    void unwatchTimeline(MovieClip* clip);
    [[nodiscard]] bool needsFrames() const { return !enterFrame_.empty() || !timelines_.empty(); }

private:
    // Pointers in registration order; an object unregisters itself before it dies.
    template <class T>
    class Registry {
    public:
        void add(T* p) {
            if (seq_.emplace(p, next_).second) order_.emplace(next_++, p);
        }
        void remove(T* p) {
            auto it = seq_.find(p);
            if (it == seq_.end()) return;
            order_.erase(it->second);
            seq_.erase(it);
        }
        [[nodiscard]] bool contains(T* p) const { return seq_.count(p) != 0; }
        [[nodiscard]] bool empty() const { return seq_.empty(); }
        [[nodiscard]] std::vector<T*> snapshot() const {
            std::vector<T*> out;
            out.reserve(order_.size());
            for (const auto& [seq, p] : order_) out.push_back(p);
            return out;
        }
        void clear() {
            seq_.clear();
            order_.clear();
        }

    private:
        std::unordered_map<T*, std::uint64_t> seq_;
        std::map<std::uint64_t, T*> order_;
        std::uint64_t next_ = 0;
    };

    FramePulse() = default;
    void update();
    void onFrame();
    void reset();

    Registry<DisplayObject> enterFrame_;
    Registry<MovieClip> timelines_;
    FrameHold frames_{[this] { onFrame(); }};
};

}  // namespace platform
