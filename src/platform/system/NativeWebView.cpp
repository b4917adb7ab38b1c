#include "platform/system/NativeWebView.h"

#include "platform/system/Browser.h"

namespace platform {

void NativeWebView::loadURL(const std::string& url) {
    if (disposed_) return;
    location_ = url;
    Browser::open(url);
}

void NativeWebView::attach() {
    if (!disposed_) attached_ = true;
}

void NativeWebView::dispose() {
    attached_ = false;
    disposed_ = true;
}

}  // namespace platform
