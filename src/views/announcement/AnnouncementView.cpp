#include "views/announcement/AnnouncementView.h"

#include "platform/events/MouseEvent.h"
#include "views/component/TextButton.h"

namespace kestoria {

AnnouncementView::AnnouncementView() {
    setView("announcement.AnnouncementMC");
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<TextButton>(std::move(close));
}

AnnouncementView::~AnnouncementView() = default;

void AnnouncementView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.target() == closeBtn_->skin().get()) hide();
}

void AnnouncementView::destroy() {
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
