#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace asio {
class io_context;
}

namespace platform {

// The app's only source of time, and its loop. One thread runs everything.
//
// Two clocks behind one interface: the real one, driven by the asio io_context that also
// carries the sockets, and the manual one for tests, moved by advance(ms), which fires every due
// task and frame in deadline order, each at its own time (a task scheduled by a callback fires
// in the same advance when its deadline falls inside it). The frame pulse (30 per second) runs
// only while a frame handler is registered, so an idle app has nothing due and sleeps.
class Scheduler {
public:
    enum class ClockKind { Real, Manual };
    using TaskId = std::uint64_t;
    static constexpr int FRAME_RATE = 30;

    // The new scheduler becomes the current one; its destruction uninstalls it.
    explicit Scheduler(ClockKind kind);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& current();  // throws std::logic_error when none is installed
    static bool hasCurrent();

    [[nodiscard]] ClockKind clockKind() const;
    // Milliseconds since this scheduler started (monotonic).
    [[nodiscard]] int getTimer() const;
    [[nodiscard]] std::int64_t elapsedMs() const;
    // Milliseconds since 1970 UTC. The manual clock starts at 2026-01-01 00:00 UTC unless set.
    [[nodiscard]] double wallClockMs() const;
    void setWallClock(double msSince1970);  // manual clock only

    // One-shot task after a delay (negative counts as 0). post() runs on the next turn.
    TaskId callAfter(int delayMs, std::function<void()> task);
    TaskId post(std::function<void()> task) { return callAfter(0, std::move(task)); }
    void cancel(TaskId id);
    [[nodiscard]] bool isScheduled(TaskId id) const;
    // One-shot tasks waiting, and frame handlers registered: what a check for leftovers counts.
    [[nodiscard]] std::size_t pendingTasks() const;
    [[nodiscard]] std::size_t frameHandlerCount() const;

    // The frame pulse runs while at least one handler is registered.
    TaskId addFrameHandler(std::function<void()> handler);
    void removeFrameHandler(TaskId id);
    [[nodiscard]] bool framePulseRunning() const;
    // Number of frames delivered so far.
    [[nodiscard]] std::uint64_t frameCount() const;

    // Manual clock: fire everything due within the next `ms`, in deadline order.
    void advance(int ms);
    // The deadline (in elapsedMs() time) of the earliest task or frame; nullopt when none waits.
    [[nodiscard]] std::optional<std::int64_t> nextDeadline() const;
    // Both clocks: run what is due now and ready I/O, without moving the manual clock.
    void runPending();
    // Both clocks: run I/O and due tasks until `done` holds or `realTimeoutMs` of real time pass,
    // without moving the manual clock. Returns whether `done` held. For tests waiting on peers.
    bool runUntil(const std::function<bool()>& done, int realTimeoutMs = 5000);

    // Real clock: run until stop(); sleeps when nothing is due.
    void run();
    void stop();

    asio::io_context& io();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The original runtime's timeout helpers, on the current scheduler.
Scheduler::TaskId setTimeout(std::function<void()> task, int delayMs);
void clearTimeout(Scheduler::TaskId id);
int getTimer();

}  // namespace platform
