/*
 * Fills a fixed set of seats with one page of records at a time and keeps track of the selected
 * seat. SeatControl holds seats, records and page, RenderSelection the chosen seat, and this class
 * joins them to mouse events and page buttons. init() comes first, since it sets the renderer
 * class without which getItems() does nothing; setData() then supplies the records. Presses, page
 * turns and setSelectedIndex() all end in the same change event.
 */
#include "views/component/list/ListComponet.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/ObjectUtils.h"

#include <cmath>
#include <stdexcept>

namespace kestoria {

using platform::MouseEvent;

ListComponet::ListComponet() : BaseComponet(std::make_shared<platform::MovieClip>()) {}

// Seat skins are shared with the container and can outlive the list, so the handlers bound to it
// are removed here.
ListComponet::~ListComponet() { stopListening(); }

void ListComponet::init(std::shared_ptr<platform::DisplayObjectContainer> container,
                        std::shared_ptr<platform::Sprite> pageGroup, IRender::RenderClass renderClass,
                        std::string_view skinClass, int across, int down, int vlign, int hspce) {
    container_ = std::move(container);
    pageGroup_ = std::move(pageGroup);
    renderClass_ = std::move(renderClass);
    skinClass_ = std::string(skinClass);
    _rows = across;
    _columns = down;
    _vlign = vlign;
    _hspce = hspce;
    // Listeners go while the old seats still exist, because stopListening() walks seat_. The
    // selection is dropped too, as it hands out a raw pointer to a seat.
    stopListening();
    seat_.destroySeats();
    selection_.drop();
    seat_ = SeatControl(across * down);

    if (container_ && renderClass_ && across > 0) {
        // One gap stands before each seat and one after the last: width 320, 3 across and a gap of
        // 2 give (320 - 8) / 3 = 104. The width is read before the new seats join the container.
        const int seatWidth = static_cast<int>(std::trunc((container_->width() - (across + 1) * _vlign) / across));
        std::vector<std::unique_ptr<IRender>> seats;
        for (int r = 0; r < down; ++r) {
            for (int c = 0; c < across; ++c) {
                auto skin = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(skinClass_));
                auto seat = renderClass_(std::move(skin));
                seat->setWidth(seatWidth);
                const auto& s = seat->skin();
                // Steps by the skin's own width after setWidth(): at 104 wide with a gap of 2, the
                // seats stand at 2, 108 and 214.
                s->setX(_vlign + (s->width() + _vlign) * c);
                s->setY(_hspce + (s->height() + _hspce) * r);
                s->setVisible(false);
                listenTo(*seat);
                container_->addChild(s);
                seats.push_back(std::move(seat));
            }
        }
        seat_.setSeats(std::move(seats));
    }

    if (pageGroup_) {
        preBtn_ = std::make_unique<IconButton>(std::dynamic_pointer_cast<platform::Sprite>(pageGroup_->getChildByName("preBtn")));
        nextBtn_ = std::make_unique<IconButton>(std::dynamic_pointer_cast<platform::Sprite>(pageGroup_->getChildByName("nextBtn")));
        pageTxt_ = std::dynamic_pointer_cast<platform::TextField>(pageGroup_->getChildByName("pageTxt"));
        preBtn_->onTap([this] { turn(-1); });
        nextBtn_->onTap([this] { turn(1); });
    }
}

void ListComponet::getItems(int first, int last, std::string_view prefix, const platform::DisplayObjectContainer& layout) {
    if (!renderClass_) return;
    std::vector<std::unique_ptr<IRender>> seats;
    // Both ends count, so 1 to 3 takes three clips. The new seats are gathered apart, so a missing
    // clip throws while the old seats and their listeners are still in place.
    for (int n = first; n <= last; ++n) {
        const std::string name = std::string(prefix) + std::to_string(n);
        auto clip = std::dynamic_pointer_cast<platform::Sprite>(layout.getChildByName(name));
        if (!clip) throw std::invalid_argument("the layout has no seat clip \"" + name + "\"");
        auto seat = renderClass_(std::move(clip));
        seat->skin()->setVisible(false);
        seats.push_back(std::move(seat));
    }
    // Has to run before setSeats(), which replaces the seats it walks, and before listenTo(), as
    // the new seats may lie on the same clips.
    stopListening();
    selection_.drop();
    seat_.setSeats(std::move(seats));
    for (const auto& seat : seat_.seats()) listenTo(*seat);
}

void ListComponet::setData(std::vector<platform::ListItem> records) {
    if (!skin()) return;
    seat_.setRecords(std::move(records));
    refreshPages();
}

void ListComponet::setSelectedIndex(int index) {
    if (!skin()) return;
    selection_.select(seats(), index);
    // Raised after the selection has changed, so a handler reads the new seat from
    // currSelectedItem().
    dispatchEvent(platform::Event(SELECTED_ITEM_CHANGE));
}

void ListComponet::listenTo(const IRender& seat) {
    seat.skin()->addEventListener(MouseEvent::MOUSE_DOWN, this, &ListComponet::onSeatPress, false, 0, true);
    seat.skin()->addEventListener(MouseEvent::CLICK, this, &ListComponet::onSeatClick, false, 0, true);
}

void ListComponet::stopListening() {
    for (const auto& seat : seat_.seats()) {
        if (!seat->skin()) continue;
        seat->skin()->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ListComponet::onSeatPress);
        seat->skin()->removeEventListener(MouseEvent::CLICK, this, &ListComponet::onSeatClick);
    }
}

void ListComponet::refreshPages() {
    if (!pageGroup_) return;
    // Pages count from 1, so on a single page both buttons are off.
    preBtn_->setEnabled(seat_.currentPage() != 1);
    nextBtn_->setEnabled(seat_.currentPage() != seat_.lastPage());
    if (pageTxt_) {
        pageTxt_->setText(std::to_string(seat_.currentPage()) + "/" + std::to_string(seat_.lastPage()));
    }
}

void ListComponet::turn(int by) {
    // The page changes first, so seat 0 already stands for the new page when the selection event
    // goes out.
    seat_.showPage(seat_.currentPage() + by);
    refreshPages();
    setSelectedIndex(0);
}

void ListComponet::onSeatPress(MouseEvent& event) {
    // The current target is the seat's skin that carries the listener, even when the press lands
    // on a child inside it.
    const int index = RenderSelection::indexOf(seats(), event.currentTargetAs<platform::DisplayObject>());
    if (index < 0) return;
    selection_.select(seats(), index);
    dispatchEvent(platform::Event(SELECTED_ITEM_CHANGE));
}

void ListComponet::onSeatClick(MouseEvent& event) {
    // A copy is sent on, leaving the original as it is while the seat is still delivering it.
    MouseEvent again = event;
    dispatchEvent(again);
}

void ListComponet::destroy() {
    if (!skin()) return;
    if (preBtn_) preBtn_->destroy();
    if (nextBtn_) nextBtn_->destroy();
    // The listeners come off before the seats are destroyed, while their skins can still be
    // reached.
    stopListening();
    seat_.destroySeats();
    selection_.drop();
    preBtn_.reset();
    nextBtn_.reset();
    pageTxt_.reset();
    pageGroup_.reset();
    container_.reset();
    renderClass_ = nullptr;
    BaseComponet::destroy();
}

}  // namespace kestoria
