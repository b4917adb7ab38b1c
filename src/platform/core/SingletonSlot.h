#pragma once

#include "platform/core/SingletonReset.h"

#include <memory>
#include <utility>

namespace platform {

// Where a singleton made on first use lives: get() makes it once with `make`, and the tests'
// reset drops it (registered once for the slot, however often the instance is made again), so
// each test starts without one.
//   static platform::SingletonSlot<Thing> slot;
//   return slot.get([] { return std::unique_ptr<Thing>(new Thing()); });
// A singleton that must let go of things before it goes (a view taking itself off the screen)
// gives that too: `drop` runs on the instance just before the reset destroys it.
//   return slot.get([] { ... }, [](Thing& t) { t.destroy(); });
// The slot itself never destroys its instance at exit: the app takes every singleton down first
// (SingletonReset, at the end of main), and one still there when statics are destroyed is left to
// the ending process, since statics go in an order in which one singleton's destructor could
// reach another already gone. It stays reachable, so a leak check at exit does not report it.
template <class T>
class SingletonSlot {
public:
    SingletonSlot() = default;
    ~SingletonSlot() { SingletonReset::leaveToExit(instance_.release()); }
    SingletonSlot(const SingletonSlot&) = delete;
    SingletonSlot& operator=(const SingletonSlot&) = delete;

    template <class Make>
    T& get(Make make) {
        return get(std::move(make), [](T&) {});
    }

    template <class Make, class Drop>
    T& get(Make make, Drop drop) {
        if (!instance_) {
            instance_ = make();
            // One made while the reset runs (a screen taken down asks for it) is dropped by the
            // same reset, after its first registration has already run.
            if (!registered_ || SingletonReset::resetting()) {
                SingletonReset::add([this, drop] {
                    if (instance_) drop(*instance_);
                    instance_.reset();
                });
            }
            registered_ = true;
        }
        return *instance_;
    }

    // Lets the instance go now, as the reset does but without `drop`: the next get() makes another.
    void reset() { instance_.reset(); }

private:
    std::unique_ptr<T> instance_;
    bool registered_ = false;
};

}  // namespace platform
