/*
 * Builds a grid of renderers on a sprite, masks it to the window and moves the sprite vertically
 * with the pointer. A press listens on the list until the first move, then the stage takes over
 * until the drag ends, and up to two tweens in a row bring the list to rest. position_ holds where
 * the list is meant to be, while the sprite's own y lags behind it during a glide. init() has to
 * come before setData(), which does nothing without the list sprite.
 */
#include "views/component/list/ScrollListComponet.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"
#include "utils/ObjectUtils.h"
#include "utils/ShapeFactory.h"

namespace kestoria {

using platform::MouseEvent;

namespace {

std::shared_ptr<platform::Sprite> skinOf(const std::string& skinClass) {
    return std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(skinClass));
}

}  // namespace

ScrollListComponet::ScrollListComponet(int width, int height)
    : BaseComponet(std::make_shared<platform::MovieClip>()), width(width), height(height) {}

ScrollListComponet::~ScrollListComponet() {
    watchList(false);
    watchOverlay(false);
}

void ScrollListComponet::init(std::shared_ptr<platform::DisplayObjectContainer> container,
                              IRender::RenderClass renderClass, std::string_view skinClass, int across, int /*rows*/,
                              int vlign, int hspce) {
    container_ = std::move(container);
    renderClass_ = std::move(renderClass);
    skinClass_ = std::string(skinClass);
    _vlign = vlign;
    _hspce = hspce;
    list_ = std::make_shared<platform::Sprite>();
    container_->addChild(list_);
    // A side left at 0 is measured once, here; a container that changes its size later does not
    // alter the window.
    if (width == 0) width = static_cast<int>(container_->width());
    if (height == 0) height = static_cast<int>(container_->height());
    group_ = DataGroup(across);
    list_->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollListComponet::onPress, false, 0, true);
}

void ScrollListComponet::setData(std::vector<platform::ListItem> records) {
    if (!skin() || !list_) return;
    group_.setRecords(std::move(records));
    destroyRenderers();
    // The selection still points at a renderer that has just been destroyed, so it is dropped
    // before anything can read it.
    selection_.drop();

    // One renderer is built only to be measured and then destroyed, because the grid needs the
    // cell size before its first seat is placed.
    auto probe = renderClass_(skinOf(skinClass_));
    const double cellWidth = probe->skin()->width();
    const double cellHeight = probe->skin()->height();
    probe->destroy();
    const int across = group_.crows();
    // crows() serves as the number across and columns() as the number of rows. Seats are stored
    // row by row so that seat i shows record i: with 3 across, row 1, column 2 is seat 5.
    for (int r = 0; r < group_.columns(); ++r) {
        for (int c = 0; c < across; ++c) {
            auto cell = renderClass_(skinOf(skinClass_));
            const auto& s = cell->skin();
            // The gap also stands before the first column: cells 100 wide with a gap of 10 start
            // at 10, 120 and 230.
            s->setX(_vlign + (cellWidth + _vlign) * c);
            s->setY(_hspce + (cellHeight + _hspce) * r);
            s->setVisible(true);
            s->addEventListener(MouseEvent::CLICK, this, &ScrollListComponet::onRowClick, false, 0, true);
            list_->addChild(s);
            group_.seats().push_back(std::move(cell));
        }
    }

    // Presses between rows start a drag too.
    list_->graphics().clear();
    // Measured after the clear and before the new rectangle is drawn; otherwise the rectangle of
    // an earlier, longer list would count as content.
    listHeight_ = list_->height() + 2 * _vlign;
    ShapeFactory::drawRect(*list_, width, static_cast<int>(listHeight_), 0x000000, 0, 0, 0);

    // Mask and overlay are built with the first data and kept through later rebuilds, so they keep
    // the window size of that moment.
    if (!mask_) {
        mask_ = ShapeFactory::getShapeInstance(width, height, 0x000000);
        overlay_ = ShapeFactory::getShapeInstance(width, height, 0x000000, ShapeFactory::Rectangle, 0);
        overlay_->setVisible(false);
        container_->addChild(mask_);
        container_->addChild(overlay_);
        list_->setMask(mask_);
    }

    const auto& cells = group_.seats();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Seats beyond the last record, as in a last row that is not full, get an empty item.
        cells[i]->setData(i < data().size() ? data()[i] : platform::ListItem());
        cells[i]->showData();
    }
    list_->setX(position_.x);
    list_->setY(position_.y);
}

void ScrollListComponet::setSelectedIndex(int index) {
    if (!skin()) return;
    selection_.select(seats(), index);
    dispatchEvent(platform::Event(SELECTED_ITEM_CHANGE));
}

void ScrollListComponet::destroyRenderers() {
    for (const auto& cell : group_.seats()) {
        if (const auto& s = cell->skin()) {
            s->removeEventListener(MouseEvent::CLICK, this, &ScrollListComponet::onRowClick);
            ObjectUtils::removeSelf(s.get());
        }
        cell->destroy();
    }
    group_.seats().clear();
}

platform::Point ScrollListComponet::inContainer(const MouseEvent& event) const {
    return container_->globalToLocal({event.stageX(), event.stageY()});
}

void ScrollListComponet::watchList(bool on) {
    // After destroy() there is no list any more, and the destructor's call ends here.
    if (!list_) return;
    if (on) {
        list_->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollListComponet::onPressMove, false, 0, true);
        list_->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollListComponet::onPressEnd, false, 0, true);
        list_->addEventListener(MouseEvent::ROLL_OUT, this, &ScrollListComponet::onPressEnd, false, 0, true);
    } else {
        list_->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollListComponet::onPressMove);
        list_->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollListComponet::onPressEnd);
        list_->removeEventListener(MouseEvent::ROLL_OUT, this, &ScrollListComponet::onPressEnd);
    }
}

// The overlay takes every move over the window while the drag lasts; the drag ends on a release
// anywhere or once the pointer is off the window. Both are heard on the stage, since an overlay
// that appears under a resting pointer is entered only by the next move, and may never be.
void ScrollListComponet::watchOverlay(bool on) {
    if (on) {
        auto* stage = overlay_ ? overlay_->stage() : nullptr;
        if (!stage) return;
        // Remembered so that the listeners come off the same stage they were put on, even if the
        // overlay has left it by then; held weakly so as not to keep the stage alive.
        dragStage_ = platform::holdOf(stage);
        stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollListComponet::onDragMove, false, 0, true);
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollListComponet::onDragEnd, false, 0, true);
    } else if (auto stage = dragStage_.lock()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ScrollListComponet::onDragMove);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollListComponet::onDragEnd);
        dragStage_.reset();
    }
}

void ScrollListComponet::onPress(MouseEvent& event) {
    // A press during a glide is ignored: the list can be grabbed again only once hideOverlay() has
    // set the state back to idle.
    if (gesture_ != Gesture::Idle) return;
    const platform::Point at = inContainer(event);
    // The grip is the pointer's offset from the list, which keeps the list under the pointer: a
    // press at y 150 with the list at -40 gives 190, and a move to 130 then puts the list at -60.
    grab_ = {at.x - position_.x, at.y - position_.y};
    towardsEnd_ = false;
    gesture_ = Gesture::Pressed;
    watchList(true);
}

void ScrollListComponet::onPressMove() {
    // These listeners only tell a click from a drag, and the first move has settled that.
    watchList(false);
    if (!overlay_) {
        // Nothing built yet: nothing to drag.
        gesture_ = Gesture::Idle;
        return;
    }
    gesture_ = Gesture::Dragging;
    overlay_->setVisible(true);
    container_->addChild(overlay_);
    watchOverlay(true);
    dragStart_ = platform::getTimer();
}

void ScrollListComponet::onPressEnd() {
    watchList(false);
    gesture_ = Gesture::Idle;
}

void ScrollListComponet::onDragMove(MouseEvent& event) {
    // The move on the list that began the drag reaches the stage after it: it moves nothing.
    if (list_->contains(event.targetAs<platform::DisplayObject>())) return;
    // Leaving the window ends the drag just as a release does, and this last move is not applied
    // to the list.
    if (!overlay_->hitsShape(overlay_->globalToLocal({event.stageX(), event.stageY()}))) {
        onDragEnd();
        return;
    }
    const double y = inContainer(event).y - grab_.y;
    // Compared before the list is moved, while it still has the y of the previous move. An
    // unchanged y gives false, which counts as towards the start.
    towardsEnd_ = y < list_->y();
    position_.y = y;
    list_->setY(y);
}

void ScrollListComponet::onDragEnd() {
    watchOverlay(false);
    gesture_ = Gesture::Gliding;
    // The time runs from the first move, not from the press, and a drag of exactly 200 ms still
    // flicks.
    if (platform::getTimer() - dragStart_ > FLICK_MS) {
        settle();
        return;
    }
    // The flick may go past the bounds: from -40 towards the end it aims at -340, and settle()
    // corrects that after the glide.
    position_.y += towardsEnd_ ? -FLICK_DISTANCE : FLICK_DISTANCE;
    glideTo(position_.y, &ScrollListComponet::settle);
}

// Brings the list within its bounds. With a window of 400 and a list of 1000, a position of -700
// puts the bottom at 300, above the window's bottom, so it becomes 400 - 1000 = -600. A list of
// 300 at -40 goes back to 0, as it fits the window.
void ScrollListComponet::settle() {
    if (position_.y >= 0) {
        position_.y = 0;
    } else if (position_.y + listHeight_ <= height) {
        position_.y = listHeight_ <= height ? 0 : height - listHeight_;
    }
    // A list already in place needs no second glide, and the overlay goes at once.
    if (position_.y != list_->y()) glideTo(position_.y, &ScrollListComponet::hideOverlay);
    else hideOverlay();
}

void ScrollListComponet::glideTo(double y, void (ScrollListComponet::*then)()) {
    platform::TweenVars vars;
    vars.to = {{platform::TweenProperty::y(), y}};
    vars.ease = platform::Ease::linear;
    // The tween may complete after this component is gone, so the token is tested before `this` is
    // touched.
    vars.onComplete = [alive = lifeToken(), this, then] {
        if (!alive.expired()) (this->*then)();
    };
    platform::Tween::to(list_, GLIDE_MS, std::move(vars));
}

void ScrollListComponet::hideOverlay() {
    if (overlay_) overlay_->setVisible(false);
    gesture_ = Gesture::Idle;
}

void ScrollListComponet::onRowClick(MouseEvent& event) {
    // The current target is the row's skin, which carries the listener; the target kept below may
    // be a child inside it. Clicking the selected row again raises the event again.
    const int index = RenderSelection::indexOf(seats(), event.currentTargetAs<platform::DisplayObject>());
    if (index < 0) return;
    selection_.select(seats(), index);
    target_ = platform::holdOf(event.targetAs<platform::DisplayObject>());
    dispatchEvent(platform::Event(SELECTED_ITEM_CHANGE));
}

void ScrollListComponet::destroy() {
    if (!skin()) return;
    watchList(false);
    watchOverlay(false);
    if (list_) {
        list_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollListComponet::onPress);
        // A glide still running would otherwise end in settle() or hideOverlay() on a component
        // already torn down.
        platform::Tween::killTweensOf(*list_);
    }
    destroyRenderers();
    selection_.drop();
    target_.reset();
    list_.reset();
    mask_.reset();
    overlay_.reset();
    container_.reset();
    renderClass_ = nullptr;
    gesture_ = Gesture::Idle;
    BaseComponet::destroy();
}

}  // namespace kestoria
