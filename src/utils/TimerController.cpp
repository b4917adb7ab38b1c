#include "utils/TimerController.h"

#include "platform/core/SingletonSlot.h"

#include <algorithm>

namespace kestoria {

TimerController& TimerController::getInstance() {
    static platform::SingletonSlot<TimerController> slot;
    return slot.get([] { return std::unique_ptr<TimerController>(new TimerController()); });
}

std::size_t TimerController::handlerCount() const {
    return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                  [](const auto& h) { return !h->token.expired(); }));
}

bool TimerController::contains(const platform::HandlerKey& key) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h->key == key && !h->token.expired(); });
}

void TimerController::add(const platform::HandlerKey& key, std::weak_ptr<void> token, std::function<void()> call) {
    if (contains(key)) return;
    handlers_.push_back(std::make_shared<Handler>(Handler{key, std::move(token), std::move(call)}));
    if (!timer_) {
        timer_ = std::make_unique<platform::Timer>(1000);
        timer_->addEventListener(platform::TimerEvent::TIMER, this, &TimerController::onTick);
        timer_->start();
    }
}

void TimerController::remove(const platform::HandlerKey& key) {
    if (handlers_.empty()) return;
    // A dead entry of an earlier owner at the same address is not this one: as add() and
    // contains(), only a live entry counts.
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [&](const auto& h) { return h->key == key && !h->token.expired(); });
    if (it == handlers_.end()) return;
    handlers_.erase(it);
    if (handlerCount() == 0) stopTimer();
}

void TimerController::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    // Released on the next turn: this may run inside the timer's own tick.
    platform::Scheduler::current().post([t = std::shared_ptr<platform::Timer>(std::move(timer_))] {});
}

void TimerController::onTick() {
    // Owners destroyed without removing their handler are dropped, never called.
    std::erase_if(handlers_, [](const auto& h) { return h->token.expired(); });
    if (handlers_.empty()) {
        stopTimer();
        return;
    }
    // Calls, in list order, each handler not yet called in this tick. Handlers are marked with
    // the tick rather than remembered by address: a removed handler's storage may be reused by
    // one added later in the same tick, which must still be called. Removals never make another
    // miss the tick, and handlers added during it are reached at its end.
    const std::uint64_t tick = ++ticks_;
    const auto due = [tick](const Handler& h) { return h.calledOnTick != tick && !h.token.expired(); };
    const auto alive = lifeToken();
    std::size_t at = 0;
    for (;;) {
        while (at < handlers_.size() && !due(*handlers_[at])) ++at;
        if (at == handlers_.size()) break;
        auto h = handlers_[at];  // kept while it runs, even if it removes itself
        h->calledOnTick = tick;
        h->call();
        if (alive.expired()) return;
        // A removal before it shifted the list: scan again from the start (called ones are skipped).
        at = (at < handlers_.size() && handlers_[at] == h) ? at + 1 : 0;
    }
}

}  // namespace kestoria
