/*
 * Carries a named event from the code that raises it through the listeners that handle it. The
 * name and the two flags are set at construction, while the routing and stop fields change during
 * dispatch. A dispatcher calls beginDispatch first, then setCurrent before it runs an object's
 * listeners, and reads the stop and prevent flags the listeners leave behind.
 */
#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A named event. Classes that carry data derive from it; dispatchers set the target, the
// current target and the phase while they route it.
class Event {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view CONNECT = "connect";
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view SELECT = "select";

    // The type is copied into a string, so the view passed in need not outlive the constructor.
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] bool cancelable() const { return cancelable_; }
    [[nodiscard]] EventDispatcher* target() const { return target_; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return currentTarget_; }
    [[nodiscard]] EventPhase eventPhase() const { return phase_; }
    // Null when there is no target or it is not a T; callers need the full EventDispatcher
    // definition for the cast.
    template <class T>
    [[nodiscard]] T* targetAs() const { return dynamic_cast<T*>(target_); }
    template <class T>
    [[nodiscard]] T* currentTargetAs() const { return dynamic_cast<T*>(currentTarget_); }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, so code that tests only isPropagationStopped sees this stop too.
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }
    [[nodiscard]] bool isPropagationStopped() const { return stopped_; }
    [[nodiscard]] bool isImmediatePropagationStopped() const { return stoppedImmediately_; }
    // On an event that is not cancelable this does nothing, and isDefaultPrevented stays false.
    void preventDefault() { if (cancelable_) prevented_ = true; }
    [[nodiscard]] bool isDefaultPrevented() const { return prevented_; }

    // For dispatchers routing the event.
    void beginDispatch(EventDispatcher* target) {
        target_ = target;
        // Clears what an earlier dispatch left, so one event object can be dispatched again.
        stopped_ = stoppedImmediately_ = prevented_ = false;
    }
    void setCurrent(EventDispatcher* current, EventPhase phase) {
        currentTarget_ = current;
        phase_ = phase;
    }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
    bool prevented_ = false;
};

}  // namespace platform
