#include "views/system/WebView.h"

#include "utils/ShapeFactory.h"

namespace kestoria {

WebView::WebView(const std::string& url) {
    ShapeFactory::drawRect(*this, DESIGN_WIDTH, DESIGN_HEIGHT, 0x000000, 0, 0, 0);
    // The backdrop lies over the whole window: it must leave the tabs and the close button
    // their taps.
    setMouseEnabled(false);
    setMouseChildren(false);
    webView_.attach();
    webView_.setViewPort(VIEWPORT);
    webView_.loadURL(url);
}

WebView::~WebView() = default;

void WebView::destroy() {
    webView_.dispose();
    BaseView::destroy();
}

}  // namespace kestoria
