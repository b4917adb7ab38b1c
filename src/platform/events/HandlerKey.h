#pragma once

#include <array>
#include <cstring>
#include <typeindex>

namespace platform {

// Identifies a handler as the original runtime did: the same member function bound to the same
// object is the same handler. Used by the dispatcher and by handler lists of their own.
struct HandlerKey {
    void* owner = nullptr;
    std::type_index fnType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> fnBytes{};

    template <class Owner, class Fn>
    static HandlerKey of(Owner* owner, Fn fn) {
        static_assert(sizeof(Fn) <= 2 * sizeof(void*), "member function pointers of this ABI fit the key");
        HandlerKey k;
        k.owner = static_cast<void*>(owner);
        k.fnType = typeid(Fn);
        std::memcpy(k.fnBytes.data(), &fn, sizeof(Fn));
        return k;
    }

    bool operator==(const HandlerKey& o) const {
        return owner == o.owner && fnType == o.fnType && fnBytes == o.fnBytes;
    }
};

}  // namespace platform
