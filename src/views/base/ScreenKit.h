#pragma once

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/HandlerKey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

class Countdown;

// What a screen or a widget declares and its destroy() takes down in one place: listeners on
// the app bus (listen) and countdowns on the one-second ticker (Countdown members); and the one
// way it sends to the game server (request). A listener keeps a shared-owned screen alive until
// it is removed, so nothing else pairs additions and removals by hand.
class ScreenKit {
public:
    ScreenKit(const ScreenKit&) = delete;
    ScreenKit& operator=(const ScreenKit&) = delete;

    // Listeners on the app bus that this owner still holds; the leftover checks read it.
    [[nodiscard]] std::size_t listening() const { return subscriptions_.size(); }

    // A request with CommandId 0, arming the reply watchdog.
    static void request(std::uint32_t family, std::uint32_t operation,
                        const platform::Value& fields = platform::Value::array());
    // A request whose CommandId the reply echoes (sendSameCommand).
    static void requestEchoed(std::uint32_t family, std::uint32_t operation, std::uint32_t commandId,
                              const platform::Value& fields);
    // Straight on the socket with its CommandId, without the reply watchdog.
    static void requestUnwatched(std::uint32_t family, std::uint32_t operation, std::uint32_t commandId,
                                 const platform::Value& fields);

protected:
    ScreenKit() = default;
    ~ScreenKit();

    // A handler of the owner (a member of the class deriving from the kit) on the app bus until
    // releaseKit() or unlisten(); the same handler twice is one registration. No app: nothing.
    template <class C, class E>
    void listen(std::string_view type, void (C::*fn)(E&)) {
        subscribe(type, static_cast<C*>(this), fn);
    }
    template <class C>
    void listen(std::string_view type, void (C::*fn)()) {
        subscribe(type, static_cast<C*>(this), fn);
    }
    // Drops one handler before the take-down (a wait that is over).
    template <class C, class Fn>
    void unlisten(std::string_view type, Fn C::*fn) {
        unsubscribe(type, platform::HandlerKey::of(static_cast<C*>(this), fn));
    }

    // Removes every listener and stops every countdown of the owner; a second call does nothing.
    void releaseKit();

private:
    friend class Countdown;

    struct Subscription {
        std::string type;
        platform::HandlerKey key;
        platform::EventDispatcher* bus = nullptr;
        std::function<void()> remove;
    };

    template <class Owner, class Fn>
    void subscribe(std::string_view type, Owner* owner, Fn fn) {
        platform::EventDispatcher* app = appBus();
        if (!app) return;
        const auto key = platform::HandlerKey::of(owner, fn);
        for (const auto& s : subscriptions_) {
            if (s.key == key && s.type == type && s.bus == app) return;
        }
        app->addEventListener(type, owner, fn);
        subscriptions_.push_back({std::string(type), key, app,
                                  [app, t = std::string(type), owner, fn] { app->removeEventListener(t, owner, fn); }});
    }
    void unsubscribe(std::string_view type, const platform::HandlerKey& key);
    // The app bus, or null without an app.
    [[nodiscard]] static platform::EventDispatcher* appBus();

    void adoptCountdown(Countdown* countdown) { countdowns_.push_back(countdown); }
    void forgetCountdown(Countdown* countdown);

    std::vector<Subscription> subscriptions_;
    std::vector<Countdown*> countdowns_;
};

}  // namespace kestoria
