#include "views/system/WebView.h"

#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/InterNet.h"
#include "utils/Language.h"
#include "utils/ShapeFactory.h"
#include "views/component/TextButton.h"

namespace kestoria {

namespace {

constexpr std::string_view OPENS_IN_BROWSER = "2012,06090";
constexpr std::string_view OPEN_AGAIN = "2012,06091";

}  // namespace

WebView::WebView(const std::string& url) : url_(url) {
    ShapeFactory::drawRect(*this, DESIGN_WIDTH, DESIGN_HEIGHT, 0x000000, 0, 0, 0);
    // The backdrop lies over the whole window: it must leave the tabs and the close button
    // their taps. Only the page in the viewport takes the pointer.
    setMouseEnabled(false);
    setView(PAGE_SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("pageTxt").get(), OPENS_IN_BROWSER);
    if (const auto address = dis<platform::TextField>("addressTxt")) address->setText(url);
    openBtn_ = TextButton::labelled(dis<platform::Sprite>("openBtn"), OPEN_AGAIN);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &WebView::placePage);
    // The handler belongs to the native view, a member: it cannot outlive this view.
    webView_.setFailureHandler([this] { onLoadFailed(); });
    webView_.attach();
    webView_.setViewPort(VIEWPORT);
    load();
}

WebView::~WebView() = default;

void WebView::load() {
    if (const auto failure = dis<platform::TextField>("failTxt")) failure->setVisible(false);
    webView_.loadURL(url_);
}

void WebView::onLoadFailed() {
    const auto failure = dis<platform::TextField>("failTxt");
    if (!failure) return;
    Language::setTxtByLanID(failure.get(), InterNet::CANNOT_OPEN_TEXT);
    failure->setVisible(true);
}

// The page covers the viewport, which is fixed on the stage wherever the tab stands.
void WebView::placePage() {
    if (!dis()) return;
    const auto at = globalToLocal({VIEWPORT.x, VIEWPORT.y});
    dis()->setX(at.x);
    dis()->setY(at.y);
}

void WebView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (openBtn_ && target == openBtn_->skin().get() && !webView_.disposed()) load();
}

void WebView::destroy() {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &WebView::placePage);
    webView_.dispose();
    if (openBtn_) openBtn_->destroy();
    openBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
