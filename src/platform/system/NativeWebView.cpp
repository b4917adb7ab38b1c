/*
 * Passes each page load to the system browser and reports a failed one through the view's handler.
 */
#include "platform/system/NativeWebView.h"

#include "platform/system/Browser.h"

namespace platform {

void NativeWebView::loadURL(const std::string& url) {
    if (disposed_) return;
    location_ = url;
    // Held weakly, so a browser that fails after dispose() or after a new handler was set calls
    // nothing.
    const auto failed = [weak = std::weak_ptr<std::function<void()>>(onFailure_)] {
        if (const auto handler = weak.lock(); handler && *handler) (*handler)();
    };
    // A refused open never calls the handler itself, so it runs here, before loadURL returns.
    if (!Browser::open(url, failed)) failed();
}

void NativeWebView::setFailureHandler(std::function<void()> handler) {
    if (!disposed_) onFailure_ = std::make_shared<std::function<void()>>(std::move(handler));
}

void NativeWebView::attach() {
    if (!disposed_) attached_ = true;
}

void NativeWebView::dispose() {
    attached_ = false;
    disposed_ = true;
    onFailure_.reset();
}

}  // namespace platform
