#pragma once

#include <functional>
#include <string>

struct _XDisplay;

namespace platform {

// Notices that the X display went away (its server ended, its connection broke) and tells the
// window, instead of letting Xlib end the process. Xlib's own handling of a broken connection
// calls exit() from inside whatever call found it, with the loop still running and the app
// still up; here the handler only records the loss and returns, Xlib marks the connection
// dead, and every later call on it returns at once, so the loop can stop and the app go down in
// its normal order. One watch at a time, for the window's display.
class XDisplayLoss {
public:
    // `lost` runs once, inside the Xlib call that found the connection broken: it may only note
    // the loss and stop the loop.
    XDisplayLoss(_XDisplay* display, std::function<void()> lost);
    ~XDisplayLoss();
    XDisplayLoss(const XDisplayLoss&) = delete;
    XDisplayLoss& operator=(const XDisplayLoss&) = delete;

    [[nodiscard]] bool happened() const { return happened_; }
    // The display's name, as DISPLAY gave it (":1").
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    static void onExit(_XDisplay* display, void* self);

    _XDisplay* display_;
    std::function<void()> lost_;
    std::string name_;
    bool happened_ = false;
    int (*previous_)(_XDisplay*) = nullptr;
};

}  // namespace platform
