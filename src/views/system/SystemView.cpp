/*
 * Opens the window's tabs and delays a change away from Support. setViewByIndex() passes a change
 * straight to the base class unless the current view is a SupportView; then pending_ holds the one
 * waiting task.
 */
#include "views/system/SystemView.h"

#include "models/protocol/ViewSubDataProtocol.h"
#include "platform/events/Event.h"
#include "views/component/IconButton.h"
#include "views/system/SupportView.h"

namespace kestoria {

SystemView::SystemView(int tab, std::optional<std::string> url) {
    // Must precede openTabs(), which may build the Support tab that reads it.
    SupportView::URL = std::move(url);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SystemView::dropPending);
    openTabs(ViewSubDataProtocol::Systerm_Sub_View_Data(), tab);
}

SystemView::~SystemView() {
    // The waiting task captures this, so it is cancelled here too, provided a scheduler still
    // exists.
    if (platform::Scheduler::hasCurrent()) dropPending();
}

void SystemView::setViewByIndex(int index) {
    // The latest choice wins: tab 0 and then tab 2 within the second opens only tab 2, 1000 ms
    // after the second choice.
    dropPending();
    if (!dynamic_cast<SupportView*>(_currentView.get())) {
        BaseScreenView::setViewByIndex(index);
        return;
    }
    pending_ = platform::setTimeout(
        [this, index] {
            pending_.reset();
            BaseScreenView::setViewByIndex(index);
        },
        SUPPORT_LEAVE_DELAY_MS);
}

void SystemView::dropPending() {
    if (pending_) platform::clearTimeout(*pending_);
    pending_.reset();
}

void SystemView::destroy() {
    dropPending();
    removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &SystemView::dropPending);
    BaseScreenView::destroy();
}

}  // namespace kestoria
