/*
 * Opens a ticket page in a web view and switches two things together as the tab enters and leaves
 * the stage: the native view's attachment and the ticket controller's flag. The static URL is the
 * one input, handed over before construction and used up by it.
 */
#include "views/system/SupportView.h"

#include "platform/events/Event.h"
#include "utils/TicketController.h"
#include "utils/TicketFactory.h"
#include "views/system/WebView.h"

namespace kestoria {

std::optional<std::string> SupportView::URL;

SupportView::SupportView() {
    const TicketFactory& pages = TicketFactory::instance();
    // A null and an empty URL both lead to TICKET_SEND_URL.
    const bool given = URL && !URL->empty();
    webView_ = std::make_shared<WebView>(pages.getFullURL(given ? URL : pages.TICKET_SEND_URL));
    // Cleared only after getFullURL has read it, so a later tab does not open the same ticket
    // again.
    URL.reset();
    addChild(webView_);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &SupportView::onAddedToStage);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SupportView::onRemovedFromStage);
}

SupportView::~SupportView() = default;

void SupportView::onAddedToStage() {
    if (webView_) webView_->webView().attach();
    TicketController::Instance().setIsRun(true);
}

void SupportView::onRemovedFromStage() {
    if (webView_) webView_->webView().detach();
    TicketController::Instance().setIsRun(false);
}

void SupportView::destroy() {
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &SupportView::onAddedToStage);
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SupportView::onRemovedFromStage);
    if (webView_) webView_->destroy();
    webView_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
