#include "views/main/CdListView.h"

#include "platform/events/MouseEvent.h"
#include "views/component/TextButton.h"

namespace kestoria {

CdListView::CdListView() {
    setView("cd.cdlist");
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<TextButton>(std::move(close));
    drawBackground(0);
}

CdListView::~CdListView() = default;

void CdListView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.target() == closeBtn_->skin().get()) hide();
}

void CdListView::destroy() {
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
