#include "platform/system/NativeWebView.h"

#include "platform/system/Browser.h"

namespace platform {

void NativeWebView::loadURL(const std::string& url) {
    location_ = url;
    Browser::open(url);
}

}  // namespace platform
