#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/system/NativeWebView.h"
#include "views/base/BaseView.h"

#include <string>

namespace kestoria {

// One native web view, over the stage at a fixed viewport whatever the position of the window,
// on an invisible 960 x 640 backdrop that takes no pointer. Made attached, loading its address (load errors are
// ignored); its tab attaches and detaches it as it comes and goes. destroy() disposes of it.
class WebView : public BaseView {
public:
    static constexpr platform::Rectangle VIEWPORT{18, 112, 768, 450};
    static constexpr int DESIGN_WIDTH = 960;
    static constexpr int DESIGN_HEIGHT = 640;

    explicit WebView(const std::string& url);
    ~WebView() override;

    [[nodiscard]] platform::NativeWebView& webView() { return webView_; }
    [[nodiscard]] const platform::NativeWebView& webView() const { return webView_; }
    void destroy() override;

private:
    platform::NativeWebView webView_;
};

}  // namespace kestoria
