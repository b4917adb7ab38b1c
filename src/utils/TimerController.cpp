#include "utils/TimerController.h"

#include "platform/core/SingletonReset.h"

#include <algorithm>

namespace kestoria {

namespace {

std::unique_ptr<TimerController>& slot() {
    static std::unique_ptr<TimerController> instance;
    return instance;
}

}  // namespace

TimerController& TimerController::getInstance() {
    auto& s = slot();
    if (!s) {
        s.reset(new TimerController());
        platform::SingletonReset::add([] { slot().reset(); });
    }
    return *s;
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
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->key == key; });
    if (it == handlers_.end()) return;
    (*it)->removed = true;
    handlers_.erase(it);
    if (handlers_.empty()) stopTimer();
}

void TimerController::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    // Released on the next turn: this may run inside the timer's own tick.
    platform::Scheduler::current().post([t = std::shared_ptr<platform::Timer>(std::move(timer_))] {});
}

void TimerController::onTick() {
    // Owners destroyed without removing their handler are dropped, never called.
    std::erase_if(handlers_, [](const auto& h) {
        if (!h->token.expired()) return false;
        h->removed = true;
        return true;
    });
    if (handlers_.empty()) {
        stopTimer();
        return;
    }
    // Each round calls the first handler, in list order, not yet called in this tick: removals
    // never make another miss the tick, and handlers added during it are reached at its end.
    const auto alive = lifeToken();
    std::vector<const Handler*> called;
    for (;;) {
        auto next = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) {
            return !h->token.expired() && std::find(called.begin(), called.end(), h.get()) == called.end();
        });
        if (next == handlers_.end()) break;
        auto h = *next;  // kept while it runs, even if it removes itself
        called.push_back(h.get());
        h->call();
        if (alive.expired()) return;
    }
}

}  // namespace kestoria
