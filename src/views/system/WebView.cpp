#include "views/system/WebView.h"

#include "utils/ShapeFactory.h"

namespace kestoria {

WebView::WebView(const std::string& url) {
    ShapeFactory::drawRect(*this, DESIGN_WIDTH, DESIGN_HEIGHT, 0x000000, 0, 0, 0);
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
