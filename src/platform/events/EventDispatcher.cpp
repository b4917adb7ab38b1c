/*
 * Keeps listener registrations by event type, sorted by priority, and calls them when an event is
 * dispatched. add and remove edit the live lists, while invokeListeners walks a snapshot, so
 * listeners may register or unregister in mid-dispatch. Registrations whose owner has died stay in
 * their list until a dispatch of that type sweeps them out. Strong registrations made before a
 * shared_ptr owns their owner wait in a list common to all dispatchers, and settlePendingOwners
 * retries them.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Trace.h"

#include <algorithm>

namespace platform {

namespace {

// Registrations whose shared owner did not exist yet as a shared_ptr when they were made.
std::vector<std::weak_ptr<void>>& pendingOwners() {
    // Weak entries, so waiting here does not keep a removed registration alive.
    static std::vector<std::weak_ptr<void>> pending;
    return pending;
}

}  // namespace

EventDispatcher::EventDispatcher() : alive_(std::make_shared<bool>(true)) {}

// invokeListeners calls still on the stack hold their own copy of this pointer and read false from
// it once the object is gone.
EventDispatcher::~EventDispatcher() { *alive_ = false; }

void EventDispatcher::reportMismatch(const Event& e) {
    Trace::write("listener skipped: event \"" + e.type() + "\" is not of the class it expects");
}

void EventDispatcher::tryHold(Registration& reg) {
    if (!reg.wantsStrong || reg.keepAlive || reg.token.expired() || !reg.lockOwner) return;
    // Stays null while no shared_ptr owns the owner yet, so a later call can try again.
    reg.keepAlive = reg.lockOwner(reg.key.handler.owner);
}

void EventDispatcher::settlePendingOwners() {
    auto& pending = pendingOwners();
    if (pending.empty()) return;
    std::vector<std::weak_ptr<void>> still;
    for (auto& w : pending) {
        auto reg = std::static_pointer_cast<Registration>(w.lock());
        if (!reg || reg->removed || reg->token.expired()) continue;
        tryHold(*reg);
        if (!reg->keepAlive) still.push_back(w);
    }
    pending.swap(still);
}

void EventDispatcher::add(std::string_view type, std::shared_ptr<Registration> reg) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) it = listeners_.emplace(std::string(type), List{}).first;
    List& list = it->second;
    for (const auto& r : list) {
        // An expired match does not count: its owner is gone, and a new object may now have the
        // same address.
        if (r->key == reg->key && !r->token.expired()) return;
    }
    reg->order = nextOrder_++;
    tryHold(*reg);
    if (reg->wantsStrong && !reg->keepAlive) pendingOwners().push_back(std::static_pointer_cast<void>(reg));
    // Higher priority first; equal priorities keep registration order.
    auto pos = std::upper_bound(list.begin(), list.end(), reg->priority,
                                [](int p, const std::shared_ptr<Registration>& r) { return p > r->priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes in at index 1 and a new 0 at the end.
    list.insert(pos, std::move(reg));
    listenersChanged(type);
}

void EventDispatcher::remove(std::string_view type, const Key& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    List& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->key == key; });
    if (pos == list.end()) return;
    (*pos)->removed = true;
    // Released after the erase, so an owner freed by it never sees a half-changed list.
    auto held = std::move((*pos)->keepAlive);
    list.erase(pos);
    // An emptied list leaves the map, since hasRegistrations tests only for the key.
    if (list.empty()) listeners_.erase(it);
    listenersChanged(type);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& r) { return !r->token.expired(); });
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    for (const auto& [type, list] : listeners_) {
        n += static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& r) { return !r->removed && !r->token.expired(); }));
    }
    return n;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    settlePendingOwners();
    event.beginDispatch(this);
    const bool alive = invokeListeners(event, false);
    // Skipped when a listener destroyed this object; from there on only the event is touched.
    if (alive) event.setCurrent(nullptr, EventPhase::None);
    return !event.isDefaultPrevented();
}

bool EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    const auto alive = alive_;
    event.setCurrent(this, capturePhase ? EventPhase::Capturing
                                        : (event.target() == this ? EventPhase::AtTarget : EventPhase::Bubbling));
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return true;
    const std::string type = event.type();
    List snapshot;
    snapshot.reserve(it->second.size());
    for (const auto& r : it->second) {
        // The shared_ptr copies keep a registration and its callable alive even if a listener
        // removes it while it runs.
        if (r->key.capture == capturePhase) snapshot.push_back(r);
    }
    bool sawDead = false;
    for (const auto& reg : snapshot) {
        // remove() flags what it erases, so a listener removed earlier in this pass is skipped
        // though the snapshot still holds it.
        if (reg->removed) continue;
        if (reg->token.expired()) {
            sawDead = true;
            continue;
        }
        tryHold(*reg);
        // Hold a shared owner for the call, strong or weak, so it may destroy itself.
        std::shared_ptr<void> hold = reg->keepAlive;
        if (!hold && reg->lockOwner) hold = reg->lockOwner(reg->key.handler.owner);
        reg->call(event);
        // Checked before any member is used again, because the call may have destroyed this
        // dispatcher.
        if (!*alive) return false;
        if (event.isImmediatePropagationStopped()) break;
    }
    if (sawDead) {
        // Looked up afresh, as a listener may have erased the entry that the first iterator
        // pointed to.
        auto again = listeners_.find(type);
        if (again != listeners_.end()) {
            auto& list = again->second;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const auto& r) {
                                          if (!r->token.expired()) return false;
                                          r->removed = true;
                                          return true;
                                      }),
                       list.end());
            if (list.empty()) listeners_.erase(again);
            listenersChanged(type);
        }
    }
    return true;
}

}  // namespace platform
