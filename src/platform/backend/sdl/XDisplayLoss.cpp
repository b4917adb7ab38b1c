#include "platform/backend/sdl/XDisplayLoss.h"

#include <X11/Xlib.h>

namespace platform {

namespace {

// Xlib's default handler prints its own lines and, with SDL's in front of it, exits; the loss
// is reported by the app instead.
int quietly(Display*) { return 0; }

}  // namespace

XDisplayLoss::XDisplayLoss(Display* display, std::function<void()> lost)
    : display_(display), lost_(std::move(lost)), name_(DisplayString(display) ? DisplayString(display) : "") {
    previous_ = XSetIOErrorHandler(&quietly);
    XSetIOErrorExitHandler(display_, &XDisplayLoss::onExit, this);
}

XDisplayLoss::~XDisplayLoss() {
    if (!happened_) XSetIOErrorExitHandler(display_, nullptr, nullptr);  // Xlib's exit again
    XSetIOErrorHandler(previous_);
}

void XDisplayLoss::onExit(Display*, void* self) {
    auto& watch = *static_cast<XDisplayLoss*>(self);
    if (watch.happened_) return;
    watch.happened_ = true;
    if (watch.lost_) watch.lost_();
}

}  // namespace platform
