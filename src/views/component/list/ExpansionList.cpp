/*
 * Scrolls a list by finger and lays its rows out around one taller, open row. Press, move and
 * release share the last finger position, the press time and the last direction; dragging writes
 * the scroll position directly, and a quick release hands it to the slide, which writes it through
 * the same setter. The extra height div_ goes into both contentHeight() and drawList(), so the two
 * have to change together.
 */
#include "views/component/list/ExpansionList.h"

#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kestoria {

using platform::MouseEvent;

ExpansionList::ExpansionList() : slide_([this](double position) { setVerticalScrollPosition(position); }) {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ExpansionList::onPress);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &ExpansionList::onLeaveStage);
    setSize(boxWidth(), boxHeight());
}

void ExpansionList::setMaxRowHeight(double height) {
    maxRowHeight_ = height;
    div_ = maxRowHeight_ - rowHeight();
    redraw();
}

void ExpansionList::setSize(double width, double height) {
    List::setSize(width, height);
    graphics().clear();
    graphics().lineStyle(1, 0x000000, 0);
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, boxWidth(), boxHeight());
    graphics().endFill();
}

double ExpansionList::contentHeight() const {
    return List::contentHeight() + (selectedIndices().empty() ? 0 : div_);
}

void ExpansionList::drawList() {
    clampScroll();
    // Rows stand where the content puts them: the first selected row is div taller and the rows
    // after it lower by div, so an open row scrolled partly out is still drawn and the rows after
    // it keep their places.
    const auto& selected = selectedIndices();
    const int open = selected.empty() ? -1 : *std::min_element(selected.begin(), selected.end());
    const double rows = rowHeight();
    // With rows of 40, div 60 and row 2 open, the tops are 0, 40, 80, 180, 220 and row 2 is 100
    // high.
    const auto top = [&](int i) { return rows * i + (open >= 0 && i > open ? div_ : 0); };
    const auto height = [&](int i) { return rows + (i == open ? div_ : 0); };
    const double scroll = std::floor(verticalScrollPosition());
    // This first guess ignores the open row and the loops correct it: at scroll 190 it gives row
    // 4, whose top is 220, so one step back finds row 3 at 180. An empty list gives -1, raised to
    // 0 below, and no slots.
    int first = std::min(static_cast<int>(std::floor(scroll / rows)), length() - 1);
    while (first > 0 && top(first) > scroll) --first;
    while (first < length() - 1 && top(first) + height(first) <= scroll) ++first;
    first = std::max(first, 0);
    const int end = std::min(length(), first + rowCount() + 1);
    std::vector<CellSlot> slots;
    for (int i = first; i < end; ++i) slots.push_back({i, i, 0, boxWidth(), rows});
    const auto cells = layoutCells(slots);
    const double origin = slots.empty() ? 0 : top(slots.front().index);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        cells[k]->setX(0);
        cells[k]->setY(top(slots[k].index) - origin);
    }
    // Cells are placed from the first drawn row, so the content carries the rest: origin 180 and
    // scroll 190 put it at -10.
    content().setY(origin - scroll);
}

double ExpansionList::fingerY(const MouseEvent& e) const { return globalToLocal({e.stageX(), e.stageY()}).y; }

void ExpansionList::onPress(MouseEvent& e) {
    auto* on = stage();
    if (!on) return;
    lastY_ = fingerY(e);
    pressMs_ = platform::Scheduler::current().getTimer();
    addEventListener(MouseEvent::MOUSE_MOVE, this, &ExpansionList::onMove);
    // A release listener left from an earlier press goes first; the weak handle finds that stage
    // again without keeping it alive.
    if (auto held = releaseStage_.lock()) held->removeEventListener(MouseEvent::MOUSE_UP, this, &ExpansionList::onRelease);
    releaseStage_ = platform::holdOf(on);
    on->addEventListener(MouseEvent::MOUSE_UP, this, &ExpansionList::onRelease, false, 0, true);
}

void ExpansionList::onMove(MouseEvent& e) {
    const double y = fingerY(e);
    const double range = maxVerticalScrollPosition();
    const double height = contentHeight();
    if (height > 0) {
        // Finger up means scroll down, hence the minus: with height 400 and range 300, moving up
        // 40 adds 30.
        setVerticalScrollPosition(std::clamp(verticalScrollPosition() - (y - lastY_) / height * range, 0.0, range));
    }
    direction_ = y < lastY_ ? -1 : 1;
    lastY_ = y;
}

void ExpansionList::onRelease() {
    removeEventListener(MouseEvent::MOUSE_MOVE, this, &ExpansionList::onMove);
    if (auto held = releaseStage_.lock()) held->removeEventListener(MouseEvent::MOUSE_UP, this, &ExpansionList::onRelease);
    releaseStage_.reset();
    const auto elapsed = static_cast<double>(platform::Scheduler::current().getTimer() - pressMs_);
    if (elapsed < FLICK_MS && direction_ != 0) {
        // The quicker the release, the further the slide: 100 of 500 ms with a line size of 4
        // gives 4 * 50 * 0.8 = 160.
        const double target = std::clamp(verticalScrollPosition() - direction_ * verticalLineScrollSize() *
                                                                        FLICK_LINES * (1 - elapsed / FLICK_MS),
                                         0.0, maxVerticalScrollPosition());
        slide_.start(verticalScrollPosition(), target);
    }
    direction_ = 0;
}

}  // namespace kestoria
