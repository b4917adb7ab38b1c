/*
 * Keeps one-shot tasks in a map ordered by deadline and runs them under a steady real clock or a
 * hand-moved one. Delayed calls and the frame pulse both enter through Impl::schedule(), and
 * runOne() takes the earliest due task out and invokes it. With the real clock, an asio timer set
 * for the first deadline drives this from run(); with the manual clock, advance() does, stepping
 * the time from deadline to deadline. The pulse is itself a task that schedules its successor
 * while frame handlers remain.
 */
#include "platform/time/Scheduler.h"

#include "platform/core/Trace.h"
#include "platform/events/EventDispatcher.h"

#include <asio.hpp>

#include <chrono>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

Scheduler* installed = nullptr;

constexpr double MANUAL_EPOCH_MS = 1767225600000.0;  // 2026-01-01 00:00:00 UTC

}  // namespace

struct Scheduler::Impl {
    explicit Impl(ClockKind k) : kind(k), timer(io), start(std::chrono::steady_clock::now()) {}

    ClockKind kind;
    asio::io_context io;
    asio::steady_timer timer;
    std::chrono::steady_clock::time_point start;
    std::int64_t manualNow = 0;
    double wallBase = MANUAL_EPOCH_MS;
    bool stopped = false;

    // Tasks by (deadline, id); ids grow, so equal deadlines keep their scheduling order.
    std::map<std::pair<std::int64_t, TaskId>, std::function<void()>> tasks;
    // Gives cancel() the deadline it needs to rebuild a task's key in `tasks`; entries of the two
    // maps are added and erased together.
    std::unordered_map<TaskId, std::int64_t> deadlines;
    TaskId nextId = 1;

    std::vector<std::pair<TaskId, std::function<void()>>> frameHandlers;
    std::optional<TaskId> frameTask;
    std::int64_t frameStart = 0;
    std::uint64_t frameIndex = 0;
    std::uint64_t frames = 0;

    std::int64_t now() const {
        if (kind == ClockKind::Manual) return manualNow;
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    }

    TaskId schedule(std::int64_t deadline, std::function<void()> fn) {
        const TaskId id = nextId++;
        tasks.emplace(std::make_pair(deadline, id), std::move(fn));
        deadlines.emplace(id, deadline);
        rearm();
        return id;
    }

    // Leaves the timer as it is: a wake-up for a cancelled task finds it gone and re-arms for the
    // next deadline.
    void cancel(TaskId id) {
        auto it = deadlines.find(id);
        if (it == deadlines.end()) return;
        tasks.erase({it->second, id});
        deadlines.erase(it);
    }

    // Runs the earliest task if it is due by `limit`; returns whether one ran.
    bool runOne(std::int64_t limit) {
        if (tasks.empty()) return false;
        auto it = tasks.begin();
        if (it->first.first > limit) return false;
        // The manual clock jumps to the task's deadline first, so the callback reads its own due
        // time.
        if (kind == ClockKind::Manual && it->first.first > manualNow) manualNow = it->first.first;
        // The task leaves both maps before it runs, so its callback may schedule or cancel freely,
        // and cancelling its own id does nothing.
        auto fn = std::move(it->second);
        deadlines.erase(it->first.second);
        tasks.erase(it);
        invoke(fn);
        return true;
    }

    void invoke(const std::function<void()>& fn) {
        if (kind == ClockKind::Manual) {
            // Tests see a throwing callback.
            fn();
        } else {
            try {
                fn();
            } catch (const std::exception& e) {
                Trace::write(std::string("uncaught error in a callback: ") + e.what());
            }
        }
        EventDispatcher::settlePendingOwners();
    }

    // Multiplying before dividing keeps rounding from adding up: frames 1, 2 and 3 fall 33, 66 and
    // 100 ms after frameStart.
    std::int64_t frameDeadline(std::uint64_t k) const {
        return frameStart + static_cast<std::int64_t>(k * 1000 / FRAME_RATE);
    }

    void scheduleFrame() {
        // After a stall the pulse skips the missed frames instead of bursting.
        const std::int64_t t = now();
        // With frameStart 0 and frame 1 running late at 200 ms, the index goes from 2 to 6: frame
        // 5 at 166 is below 200 - 33 = 167, frame 6 at 200 is not.
        ++frameIndex;
        while (frameDeadline(frameIndex) < t - 1000 / FRAME_RATE) ++frameIndex;
        frameTask = schedule(frameDeadline(frameIndex), [this] { onFrame(); });
    }

    void onFrame() {
        frameTask.reset();
        ++frames;
        // Handlers may add or remove others, which would upset a loop over the vector itself. With
        // a list of ids, one added now waits for the next frame, and one removed before its turn
        // is not found and is skipped.
        std::vector<TaskId> ids;
        ids.reserve(frameHandlers.size());
        for (auto& [id, fn] : frameHandlers) ids.push_back(id);
        for (TaskId id : ids) {
            for (auto& [hid, fn] : frameHandlers) {
                if (hid == id) {
                    auto copy = fn;  // the handler may remove itself
                    invoke(copy);
                    break;
                }
            }
        }
        // A handler that registers another during the frame may find the list empty of a frame
        // task and start the pulse anew; testing frameTask keeps a second pulse from running
        // beside it.
        if (!frameHandlers.empty() && !frameTask) scheduleFrame();
    }

    // Points the single timer at the earliest deadline. Setting a new expiry cancels the wait in
    // progress, so a task scheduled ahead of the others is not held up by the older, later wait.
    void rearm() {
        if (kind != ClockKind::Real || tasks.empty()) return;
        const auto due = start + std::chrono::milliseconds(tasks.begin()->first.first);
        timer.expires_at(due);
        timer.async_wait([this](const asio::error_code& ec) {
            if (ec) return;  // re-armed or cancelled
            // The time is read once, so tasks that come due later than this wait for another turn
            // of the loop and I/O can run in between.
            const std::int64_t t = now();
            while (runOne(t)) {
            }
            rearm();
        });
    }
};

Scheduler::Scheduler(ClockKind kind) : impl_(std::make_unique<Impl>(kind)) { installed = this; }

Scheduler::~Scheduler() {
    // An older scheduler destroyed after a newer one took over leaves the newer one installed.
    if (installed == this) installed = nullptr;
}

Scheduler& Scheduler::current() {
    if (!installed) throw std::logic_error("no scheduler is installed");
    return *installed;
}

bool Scheduler::hasCurrent() { return installed != nullptr; }

Scheduler::ClockKind Scheduler::clockKind() const { return impl_->kind; }

int Scheduler::getTimer() const { return static_cast<int>(impl_->now()); }

std::int64_t Scheduler::elapsedMs() const { return impl_->now(); }

double Scheduler::wallClockMs() const {
    if (impl_->kind == ClockKind::Manual) return impl_->wallBase + static_cast<double>(impl_->manualNow);
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

void Scheduler::setWallClock(double msSince1970) {
    if (impl_->kind != ClockKind::Manual) throw std::logic_error("the real wall clock cannot be set");
    // Takes off the time already elapsed, since wallClockMs() adds it back: setting 10000 at 500
    // ms stores 9500, and 100 ms later the clock reads 10100.
    impl_->wallBase = msSince1970 - static_cast<double>(impl_->manualNow);
}

Scheduler::TaskId Scheduler::callAfter(int delayMs, std::function<void()> task) {
    return impl_->schedule(impl_->now() + std::max(delayMs, 0), std::move(task));
}

void Scheduler::cancel(TaskId id) { impl_->cancel(id); }

bool Scheduler::isScheduled(TaskId id) const { return impl_->deadlines.count(id) != 0; }

// The frame pulse's own task is counted too while it waits.
std::size_t Scheduler::pendingTasks() const { return impl_->deadlines.size(); }

std::size_t Scheduler::frameHandlerCount() const { return impl_->frameHandlers.size(); }

Scheduler::TaskId Scheduler::addFrameHandler(std::function<void()> handler) {
    const TaskId id = impl_->nextId++;
    impl_->frameHandlers.emplace_back(id, std::move(handler));
    if (!impl_->frameTask) {
        impl_->frameStart = impl_->now();
        impl_->frameIndex = 0;
        impl_->scheduleFrame();
    }
    return id;
}

void Scheduler::removeFrameHandler(TaskId id) {
    auto& hs = impl_->frameHandlers;
    for (auto it = hs.begin(); it != hs.end(); ++it) {
        if (it->first == id) {
            hs.erase(it);
            break;
        }
    }
    if (hs.empty() && impl_->frameTask) {
        impl_->cancel(*impl_->frameTask);
        impl_->frameTask.reset();
    }
}

bool Scheduler::framePulseRunning() const { return impl_->frameTask.has_value(); }

std::uint64_t Scheduler::frameCount() const { return impl_->frames; }

void Scheduler::advance(int ms) {
    if (impl_->kind != ClockKind::Manual) throw std::logic_error("advance() needs the manual clock");
    const std::int64_t target = impl_->manualNow + std::max(ms, 0);
    for (;;) {
        // A poll that runs out of work leaves the context stopped, and without restart() the next
        // poll would return at once without running anything.
        impl_->io.restart();
        impl_->io.poll();
        if (!impl_->runOne(target)) break;
    }
    // The time after the last task passes too: with one task due at 40, advance(100) from 0 runs
    // it at 40 and ends at 100.
    impl_->manualNow = target;
}

std::optional<std::int64_t> Scheduler::nextDeadline() const {
    if (impl_->tasks.empty()) return std::nullopt;
    return impl_->tasks.begin()->first.first;
}

void Scheduler::runPending() {
    for (;;) {
        impl_->io.restart();
        const auto ioRan = impl_->io.poll();
        // Ends after a turn that ran neither a task nor an I/O handler, so work they make ready is
        // also run. The limit is now(), so runOne() cannot move the manual clock.
        if (!impl_->runOne(impl_->now()) && ioRan == 0) break;
    }
}

bool Scheduler::runUntil(const std::function<bool()>& done, int realTimeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realTimeoutMs);
    for (;;) {
        runPending();
        if (done()) return true;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) return done();
        // Waits on I/O only; the manual clock does not move.
        impl_->io.restart();
        // Waits in slices of at most 20 ms, so `done` is asked again even when no I/O arrives.
        impl_->io.run_one_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(20)));
        EventDispatcher::settlePendingOwners();
    }
}

void Scheduler::run() {
    if (impl_->kind != ClockKind::Real) throw std::logic_error("run() needs the real clock");
    impl_->stopped = false;
    // Without the guard, run_one() would return 0 when no timer or socket is pending, and an idle
    // app would leave the loop.
    auto guard = asio::make_work_guard(impl_->io);
    impl_->io.restart();
    impl_->rearm();
    while (!impl_->stopped) {
        // Socket and web handlers run inside asio; an error one of them lets escape is traced
        // and the loop goes on, as for the scheduler's own tasks.
        try {
            if (impl_->io.run_one() == 0) break;
        } catch (const std::exception& e) {
            Trace::write(std::string("uncaught error in an I/O handler: ") + e.what());
        }
        EventDispatcher::settlePendingOwners();
    }
}

void Scheduler::stop() {
    // The flag ends the loop in run(), and stopping the context wakes it if it is blocked in
    // run_one().
    impl_->stopped = true;
    impl_->io.stop();
}

asio::io_context& Scheduler::io() { return impl_->io; }

Scheduler::TaskId setTimeout(std::function<void()> task, int delayMs) {
    return Scheduler::current().callAfter(delayMs, std::move(task));
}

void clearTimeout(Scheduler::TaskId id) { Scheduler::current().cancel(id); }

int getTimer() { return Scheduler::current().getTimer(); }

}  // namespace platform
