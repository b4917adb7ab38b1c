#pragma once

#include "platform/core/SingletonReset.h"

#include <memory>

namespace platform {

// Where a singleton made on first use lives: get() makes it once with `make`, and the tests'
// reset drops it (registered once for the slot), so each test starts without one.
//   static platform::SingletonSlot<Thing> slot;
//   return slot.get([] { return std::unique_ptr<Thing>(new Thing()); });
template <class T>
class SingletonSlot {
public:
    template <class Make>
    T& get(Make make) {
        if (!instance_) {
            instance_ = make();
            if (!registered_) SingletonReset::add([this] { instance_.reset(); });
            registered_ = true;
        }
        return *instance_;
    }

private:
    std::unique_ptr<T> instance_;
    bool registered_ = false;
};

}  // namespace platform
