/*
 * Draws a page of 16 seats from row data and works out which seat a tap hit. makeSeats has to run
 * before any drawing, as it wraps the skin's sprites; drawRows then matches each seat to its row,
 * asks the caller's look function for class, name and mark, and passes the result to drawSeat.
 * Seats and the items on them sit in two arrays under the same index, n - 1, and a sprite the skin
 * lacks leaves a null seat that the other methods skip.
 */
#include "views/area/AreaView.h"

#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/HPXItem.h"
#include "views/component/IconSeat.h"

namespace kestoria {

AreaView::AreaView() = default;

AreaView::~AreaView() = default;

std::optional<platform::Value> AreaView::rowOf(const platform::Value& rows, int seat) {
    if (!rows.isArray()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Value row = rows[i];
        // The first match wins, so a second row for the same seat is ignored.
        if (FieldReader::sameValue(row[0], platform::Value(seat))) return row;
    }
    return std::nullopt;
}

void AreaView::makeSeats() {
    for (int n = 1; n <= totalNum; ++n) {
        if (auto place = dis<platform::Sprite>("seat_" + std::to_string(n))) {
            seats_[static_cast<std::size_t>(n - 1)] = std::make_unique<IconSeat>(std::move(place));
        }
    }
}

IconSeat* AreaView::seat(int n) const {
    return n >= 1 && n <= totalNum ? seats_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void AreaView::drawRows(const platform::Value& rows, const std::function<SeatLook(const platform::Value&)>& look) {
    if (rows.isNull()) return;
    for (int n = 1; n <= totalNum; ++n) {
        // Seats count from 1 but rows from 0: seat_1 takes the row with 0 and seat_16 the row with
        // 15.
        const auto row = rowOf(rows, n - 1);
        if (!row) {
            emptySeat(n);
            continue;
        }
        const SeatLook seen = look(*row);
        drawSeat(n, seen.className, seen.nameHtml, seen.own);
    }
}

void AreaView::emptySeat(int n) {
    auto& item = items_[static_cast<std::size_t>(n - 1)];
    if (item) item->destroy();
    item.reset();
    if (IconSeat* place = seat(n)) place->addDis(nullptr);
}

void AreaView::drawSeat(int n, std::string_view className, std::string_view nameHtml, bool own) {
    // Clearing comes first, so a class that yields no sprite leaves the seat empty instead of
    // showing the old object.
    emptySeat(n);
    IconSeat* place = seat(n);
    auto clip = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(className));
    if (!place || !clip) return;
    // The library's placeholder for an unknown style has neither name nor marks.
    if (clip->getChildByName("sign_myself_mc") && clip->getChildByName("sign_other_mc")) {
        auto& item = items_[static_cast<std::size_t>(n - 1)];
        item = std::make_unique<HPXItem>(clip);
        setText(std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("name_txt")).get(), nameHtml);
        if (own) {
            item->signMyself();
        } else {
            item->signOther();
        }
    }
    place->addDis(clip, 0, SeatBox::BOTTOM);
}

int AreaView::seatAt(const platform::MouseEvent& event) const {
    // The target may lie deep inside a seat, so the walk climbs its parents until one is a seat's
    // skin; past the top the result is 0.
    for (const auto* target = event.targetAs<platform::DisplayObject>(); target; target = target->parent()) {
        for (int n = 1; n <= totalNum; ++n) {
            if (IconSeat* place = seat(n); place && place->skin().get() == target) return n;
        }
    }
    return 0;
}

void AreaView::destroy() {
    for (auto& item : items_) {
        if (item) item->destroy();
        item.reset();
    }
    for (auto& place : seats_) {
        if (place) place->destroy();
        place.reset();
    }
    if (_panel) _panel->destroy();
    _panel.reset();
    BaseView::destroy();
}

}  // namespace kestoria
