#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/Event.h"
#include "platform/events/HandlerKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// The listener contract the game relies on. A listener is a member function bound to its
// owner, keyed by (owner, member function, capture flag): registering the same key again does
// nothing, removing takes the same key. Listeners run synchronously by priority, then in
// registration order; one added during a dispatch waits for the next, one removed during a
// dispatch is not called after its removal.
//
// Owners come in two kinds. A SharedObject (display objects, views) is kept alive by its
// registrations until they are removed (strong), or only observed with useWeakReference; one
// registered from its constructor, before any shared_ptr owns it, is taken hold of as soon as
// one does. Any other owner carries a Lifetime token (singletons, widgets): its destruction
// drops its registrations. The dispatcher holds a shared owner for the length of each call, so
// a handler that destroys its own owner finishes safely.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <class Owner, class E>
    void addEventListener(std::string_view type, Owner* owner, void (Owner::*fn)(E&), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        static_assert(std::is_base_of_v<Event, E>, "listeners take an Event or a class derived from it");
        if (!owner || !fn) return;
        add(type, makeRegistration(owner, fn, useCapture, priority, useWeakReference,
                                   [owner, fn](Event& e) {
                                       if constexpr (std::is_same_v<E, Event>) {
                                           (owner->*fn)(e);
                                       } else if (auto* typed = dynamic_cast<E*>(&e)) {
                                           (owner->*fn)(*typed);
                                       } else {
                                           reportMismatch(e);
                                       }
                                   }));
    }
    template <class Owner>
    void addEventListener(std::string_view type, Owner* owner, void (Owner::*fn)(), bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) {
        if (!owner || !fn) return;
        add(type, makeRegistration(owner, fn, useCapture, priority, useWeakReference,
                                   [owner, fn](Event&) { (owner->*fn)(); }));
    }

    template <class Owner, class Fn>
    void removeEventListener(std::string_view type, Owner* owner, Fn fn, bool useCapture = false) {
        remove(type, keyOf(owner, fn, useCapture));
    }

    // Dispatches to this object's listeners with this object as target; returns false when a
    // listener prevented the default of a cancelable event. Display objects route along the tree.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    [[nodiscard]] bool hasEventListener(std::string_view type) const;
    // Live registrations of every type, for checks that nothing was left behind.
    [[nodiscard]] std::size_t listenerCount() const;
    [[nodiscard]] virtual bool willTrigger(std::string_view type) const { return hasEventListener(type); }

    // Takes hold of owners that registered from their constructors and are now shared-owned.
    // The scheduler calls it after every callback; dispatching calls it too.
    static void settlePendingOwners();

protected:
    // Calls the listeners of one phase (capture or not) on this object, as the current target.
    // Returns false when this object was destroyed by a listener.
    bool invokeListeners(Event& event, bool capturePhase);
    // Whether any listener, live or not yet swept, is registered for the type: without one,
    // invokeListeners has nothing to call.
    [[nodiscard]] bool hasRegistrations(std::string_view type) const { return listeners_.contains(type); }
    // Told whenever a listener of a type is added or removed (the display tree watches frames).
    virtual void listenersChanged(std::string_view /*type*/) {}

private:
    struct Key {
        HandlerKey handler;
        bool capture = false;
        bool operator==(const Key& o) const { return handler == o.handler && capture == o.capture; }
    };
    struct Registration {
        Key key;
        int priority = 0;
        std::uint64_t order = 0;
        bool removed = false;
        bool wantsStrong = false;
        std::weak_ptr<void> token;             // alive while the owner exists
        std::shared_ptr<void> keepAlive;       // strong registrations of shared owners
        std::shared_ptr<void> (*lockOwner)(void*) = nullptr;  // shared owners only
        std::function<void(Event&)> call;
    };

    template <class Owner, class Fn>
    static Key keyOf(Owner* owner, Fn fn, bool capture) {
        return Key{HandlerKey::of(owner, fn), capture};
    }

    template <class Owner, class Fn>
    std::shared_ptr<Registration> makeRegistration(Owner* owner, Fn fn, bool capture, int priority, bool weak,
                                                   std::function<void(Event&)> call) {
        static_assert(std::is_base_of_v<Lifetime, Owner>,
                      "a listener's owner is a SharedObject or carries a Lifetime token");
        auto reg = std::make_shared<Registration>();
        reg->key = keyOf(owner, fn, capture);
        reg->priority = priority;
        reg->call = std::move(call);
        reg->token = static_cast<const Lifetime*>(owner)->lifeToken();
        if constexpr (std::is_base_of_v<SharedObject, Owner>) {
            reg->lockOwner = [](void* o) -> std::shared_ptr<void> {
                return std::static_pointer_cast<void>(static_cast<Owner*>(o)->weak_from_this().lock());
            };
            // A listener on the object itself never keeps it alive: that would be a cycle.
            reg->wantsStrong = !weak && dynamic_cast<void*>(owner) != dynamic_cast<void*>(this);
        }
        return reg;
    }

    void add(std::string_view type, std::shared_ptr<Registration> reg);
    void remove(std::string_view type, const Key& key);
    static void reportMismatch(const Event& e);
    static void tryHold(Registration& reg);

    using List = std::vector<std::shared_ptr<Registration>>;
    std::map<std::string, List, std::less<>> listeners_;
    std::shared_ptr<bool> alive_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
