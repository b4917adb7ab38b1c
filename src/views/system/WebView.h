#pragma once

#include "platform/geom/Rectangle.h"
#include "platform/system/NativeWebView.h"
#include "views/base/BaseView.h"

#include <memory>
#include <string>

namespace kestoria {

class TextButton;

// One native web view, over the stage at a fixed viewport whatever the position of the window,
// on an invisible 960 x 640 backdrop that takes no pointer. Made attached, loading its address.
// The desktop's web view is the system browser, so the viewport shows a page of our own over
// it (PAGE_SKIN): that the page opens in the browser, its address, a button that opens it
// again, and a message while the browser cannot open it. Its tab attaches and detaches it as it
// comes and goes. destroy() disposes of it.
class WebView : public BaseView {
public:
    static constexpr platform::Rectangle VIEWPORT{18, 112, 768, 450};
    static constexpr int DESIGN_WIDTH = 960;
    static constexpr int DESIGN_HEIGHT = 640;
    static constexpr std::string_view PAGE_SKIN = "system.WebPageMC";

    explicit WebView(const std::string& url);
    ~WebView() override;

    [[nodiscard]] platform::NativeWebView& webView() { return webView_; }
    [[nodiscard]] const platform::NativeWebView& webView() const { return webView_; }
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void load();
    void onLoadFailed();
    void placePage();

    platform::NativeWebView webView_;
    std::string url_;
    std::unique_ptr<TextButton> openBtn_;
};

}  // namespace kestoria
