/*
 * Shows a web page on a tab and ties the native web view to the stage: callData attaches it, and
 * the stage-removal listener detaches it until the next callData.
 */
#include "views/system/ForumView.h"

#include "platform/events/Event.h"
#include "utils/TicketFactory.h"
#include "views/system/WebView.h"

namespace kestoria {

ForumView::ForumView() {
    // The WebView attaches itself and starts loading in its constructor, before the first
    // callData.
    webView_ = std::make_shared<WebView>(TicketFactory::instance().getFullURL(std::nullopt));
    addChild(webView_);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &ForumView::onRemovedFromStage);
}

ForumView::~ForumView() = default;

void ForumView::callData() {
    if (webView_) webView_->webView().attach();
}

void ForumView::onRemovedFromStage() {
    if (webView_) webView_->webView().detach();
}

void ForumView::destroy() {
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &ForumView::onRemovedFromStage);
    if (webView_) webView_->destroy();
    webView_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
