/*
 * Keeps a record of the bus listeners a screen adds, so that one call can undo them, and forwards
 * server requests to the app's command controller or socket. Each subscription remembers the bus
 * it was made on, and its removal runs only if that bus is still the current app's. Without an
 * app, requests are dropped silently.
 */
#include "views/base/ScreenKit.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "views/component/Countdown.h"

#include <algorithm>

namespace kestoria {

ScreenKit::~ScreenKit() { releaseKit(); }

platform::EventDispatcher* ScreenKit::appBus() { return GameApp::Instance(); }

void ScreenKit::unsubscribe(std::string_view type, const platform::HandlerKey& key) {
    auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                           [&](const Subscription& s) { return s.key == key && s.type == type; });
    if (it == subscriptions_.end()) return;
    // Taken out of the list before the bus is called, so the list is already up to date while the
    // removal runs.
    Subscription s = std::move(*it);
    subscriptions_.erase(it);
    if (s.bus == appBus()) s.remove();
}

// The list is emptied before the first removal, so a repeated call finds no listeners; countdowns
// are stopped but stay listed here.
void ScreenKit::releaseKit() {
    // A bus of an app that is gone took its registrations with it.
    auto taken = std::move(subscriptions_);
    subscriptions_.clear();
    platform::EventDispatcher* app = appBus();
    for (auto& s : taken) {
        if (s.bus == app) s.remove();
    }
    for (Countdown* c : countdowns_) c->stop();
}

void ScreenKit::forgetCountdown(Countdown* countdown) { std::erase(countdowns_, countdown); }

void ScreenKit::request(std::uint32_t family, std::uint32_t operation, const platform::Value& fields) {
    if (auto* app = GameApp::Instance()) app->commandController().SendCommand(family, operation, fields);
}

void ScreenKit::requestEchoed(std::uint32_t family, std::uint32_t operation, std::uint32_t commandId,
                              const platform::Value& fields) {
    if (auto* app = GameApp::Instance()) app->commandController().sendSameCommand(family, operation, commandId, fields);
}

void ScreenKit::requestUnwatched(std::uint32_t family, std::uint32_t operation, std::uint32_t commandId,
                                 const platform::Value& fields) {
    if (auto* app = GameApp::Instance()) {
        app->commandController().socket().SendPackage2(family, operation, commandId, fields);
    }
}

}  // namespace kestoria
