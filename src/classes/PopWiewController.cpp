/*
 * Shows pop-up windows and steps back through them. The static calls work on the one instance: for
 * a tracked window, pushView first stacks the record of the window it replaces, then popView makes
 * it current, places it and adds it to its parent. Going back takes the last record off and builds
 * a window from its class name, so nothing set on the closed window carries over.
 */
#include "classes/PopWiewController.h"

#include "classes/GameDefine.h"
#include "platform/core/SingletonSlot.h"
#include "platform/display/Sprite.h"
#include "utils/DisplayObjUtils.h"
#include "utils/ObjectUtils.h"
#include "views/base/BaseView.h"

namespace kestoria {

namespace {

platform::Point centreOf(const BaseView& window) {
    return DisplayObjUtils::getCenterShowPoint(window, GameDefine::VIEW_WIDTH, GameDefine::VIEW_HEIGHT);
}

}  // namespace

PopWiewController& PopWiewController::Instance() {
    static platform::SingletonSlot<PopWiewController> slot;
    return slot.get([] { return std::unique_ptr<PopWiewController>(new PopWiewController()); });
}

void PopWiewController::PopViewLeftToCenter(const std::shared_ptr<BaseView>& window,
                                            const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                            bool remember) {
    if (!window) return;
    auto& self = Instance();
    // With A current, showing B stacks A; showing B again stacks nothing, or going back from B
    // would lead to B.
    const bool again = remember && window == self.currView_;
    // Must come before popView, which destroys the window the record is read from.
    self.pushView(remember && !again);
    self.popView(window, parent, centreOf(*window), remember);
}

void PopWiewController::PopPreviousViewLeftToCenter() {
    auto& self = Instance();
    if (self.stack_.empty()) {
        self.setCurrView(nullptr);
        return;
    }
    // A copy, because pop_back() ends the life of the element back() refers to.
    const Record record = self.stack_.back();
    self.stack_.pop_back();
    const auto window = std::dynamic_pointer_cast<BaseView>(ObjectUtils::GetInstanceByClassName(record.viewClassName));
    // The record is already off the stack here, so a name that gives no window is not tried again.
    if (!window) {
        self.setCurrView(nullptr);
        return;
    }
    auto parent = record.parent.lock();
    if (parent && !parent->stage()) parent.reset();
    // Tracked but without pushView: stacking the window being left would make repeated back steps
    // swap between two windows.
    self.popView(window, parent, centreOf(*window), true);
}

void PopWiewController::PopView(const std::shared_ptr<BaseView>& window,
                                const std::shared_ptr<platform::DisplayObjectContainer>& parent) {
    if (!window) return;
    Instance().popView(window, parent, centreOf(*window), false);
}

void PopWiewController::RemovAllWin() {
    auto& self = Instance();
    self.setCurrView(nullptr);
    self.stack_.clear();
}

void PopWiewController::popView(const std::shared_ptr<BaseView>& window,
                                const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                const platform::Point& at, bool remember) {
    if (remember) setCurrView(window);
    window->setX(at.x);
    window->setY(at.y);
    (parent ? parent : root())->addChild(window);
}

void PopWiewController::pushView(bool remember) {
    if (!remember || !currView_) return;
    std::weak_ptr<platform::DisplayObjectContainer> parent;
    // Held weakly, so a stacked record does not keep a closed screen alive.
    if (auto* holder = currView_->parent()) parent = platform::holdOf(holder);
    stack_.push_back({ObjectUtils::GetClassName(*currView_), parent});
}

const std::shared_ptr<platform::DisplayObjectContainer>& PopWiewController::root() {
    if (!root_) root_ = std::make_shared<platform::Sprite>();
    return root_;
}

void PopWiewController::setCurrView(std::shared_ptr<BaseView> view) {
    // currView_ still holds the old window while its destroy() runs. Null closes the current
    // window and leaves none.
    if (currView_ && currView_ != view) currView_->destroy();
    currView_ = std::move(view);
}

}  // namespace kestoria
