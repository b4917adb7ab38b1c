/*
 * Keeps the selection as a list of item indices and draws the items with a pool of reusable cells.
 * Setters change their state and then redraw, which runs the subclass's drawList; that calls
 * layoutCells to get filled cells and only has to position them. Taps and code both pass their
 * indices through clean and setSelection, and differ in when CHANGE is raised. Cells move between
 * shown_ (drawn now) and spare_ (kept for later), and a new one is made only when neither can
 * supply it.
 */
#include "platform/controls/SelectableList.h"

#include "platform/controls/CellRenderer.h"
#include "platform/events/DataChangeEvent.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

SelectableList::SelectableList() : content_(std::make_shared<Sprite>()), mask_(std::make_shared<Shape>()) {
    content_->setName("content");
    addChild(content_);
    addChild(mask_);
    content_->setMask(mask_);
    fitBox();
    addEventListener(MouseEvent::CLICK, this, &SelectableList::onClick);
}

void SelectableList::itemsChanged(const DataChangeEvent* change) {
    // A new or emptied provider leaves the old indices without meaning. Added items go to the end,
    // so the selection stays valid then.
    if (!change || change->kind() == DataChangeEvent::Kind::RemoveAll) selected_.clear();
    redraw();
}

void SelectableList::setCellRenderer(CellFactory factory) {
    // Spare cells go too, so no cell of the former factory can turn up among the new ones.
    dropCells();
    factory_ = std::move(factory);
    redraw();
}

std::shared_ptr<ListCell> SelectableList::cellAt(int index) const {
    for (const Shown& s : shown_) {
        if (s.index == index) return s.cell;
    }
    return nullptr;
}

void SelectableList::setSize(double width, double height) {
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
    fitBox();
    redraw();
}

void SelectableList::fitBox() {
    mask_->graphics().clear();
    mask_->graphics().beginFill(0x000000);
    mask_->graphics().drawRect(0, 0, boxWidth_, boxHeight_);
    mask_->graphics().endFill();
    if (background_) {
        background_->setWidth(boxWidth_);
        background_->setHeight(boxHeight_);
    }
}

void SelectableList::setBackground(std::shared_ptr<DisplayObject> skin) {
    // The skin may have been moved to another parent meanwhile, and then it is not this list's to
    // remove.
    if (background_ && background_->parent() == this) removeChild(background_.get());
    background_ = std::move(skin);
    if (!background_) return;
    // Index 0 puts the skin beneath the content layer.
    addChildAt(background_, 0);
    background_->setWidth(boxWidth_);
    background_->setHeight(boxHeight_);
}

void SelectableList::setAllowMultipleSelection(bool on) {
    allowMultiple_ = on;
    if (!allowMultiple_ && selected_.size() > 1) {
        // The first selected index survives, the one selectedIndex reports. No CHANGE is raised.
        selected_.erase(selected_.begin() + 1, selected_.end());
        redraw();
    }
}

void SelectableList::setSelectedIndex(int index) { setSelectedIndices({index}); }

void SelectableList::setSelectedIndices(std::vector<int> indices) { setSelection(clean(std::move(indices)), reportCode_); }

ListItem SelectableList::selectedItem() const {
    const int i = selectedIndex();
    return i < 0 ? ListItem() : dataProvider()->getItemAt(i);
}

bool SelectableList::isSelected(int index) const {
    return std::find(selected_.begin(), selected_.end(), index) != selected_.end();
}

// Keeps the given order and drops repeats and indices outside the items. With three items, {2, 5,
// 2, 0} becomes {2, 0} under multiple selection and {2} otherwise, where the first valid index
// wins.
std::vector<int> SelectableList::clean(std::vector<int> indices) const {
    std::vector<int> out;
    for (int i : indices) {
        if (i < 0 || i >= length() || std::find(out.begin(), out.end(), i) != out.end()) continue;
        out.push_back(i);
        if (!allowMultiple_) break;
    }
    return out;
}

void SelectableList::setSelection(std::vector<int> indices, bool reportChange) {
    // Compared before the move below overwrites the old selection. Order counts: {0, 1} and {1, 0}
    // differ.
    const bool changed = indices != selected_;
    selected_ = std::move(indices);
    redraw();
    if (changed && reportChange) dispatchEvent(Event(Event::CHANGE));
}

void SelectableList::selectByUser(std::vector<int> indices, bool always) {
    std::vector<int> cleaned = clean(std::move(indices));
    const bool changed = cleaned != selected_;
    // Passing false leaves the event to the line below, so a tap raises CHANGE at most once,
    // whatever the list reports for code selection.
    setSelection(std::move(cleaned), false);
    if (changed || always) dispatchEvent(Event(Event::CHANGE));
}

void SelectableList::cellTapped(int index) {
    if (selectable_) selectByUser({index}, allowMultiple_ || repeatTaps_);
}

void SelectableList::onClick(MouseEvent& e) {
    // The click may land on something inside a cell, so climb to the direct child of the content
    // layer. A click elsewhere in the list climbs to null.
    auto* hit = e.targetAs<DisplayObject>();
    while (hit && hit->parent() != content_.get()) hit = hit->parent();
    if (!hit) return;
    for (const Shown& s : shown_) {
        if (s.cell.get() == hit) {
            cellTapped(s.index);
            return;
        }
    }
}

std::shared_ptr<ListCell> SelectableList::makeCell() {
    auto cell = factory_ ? factory_() : std::make_shared<CellRenderer>();
    if (!cell) throw std::logic_error("the cell factory of a list made no cell");
    return cell;
}

// Assigns cells in order of preference: one already showing the item, a spare that last showed it,
// any spare, a new one. Each preference is tried for all slots before the next, so no slot takes a
// cell that suits another better. Scrolling from rows 0-5 to 1-6 of distinct items with no spares
// keeps five cells and gives the cell of row 0 to row 6.
std::vector<std::shared_ptr<ListCell>> SelectableList::layoutCells(const std::vector<CellSlot>& slots) {
    const auto self = holdOf<SelectableList>(this);
    std::vector<Shown> previous = std::move(shown_);
    shown_.clear();
    std::vector<std::shared_ptr<ListCell>> cells(slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const ListItem& item = dataProvider()->getItemAt(slots[k].index);
        for (Shown& p : previous) {
            // A taken cell leaves null behind, so an item listed twice gets a separate cell for
            // each slot.
            if (p.cell && p.cell->data() == item) {
                cells[k] = std::move(p.cell);
                break;
            }
        }
    }
    for (Shown& p : previous) {
        if (p.cell) spare_.push_back(std::move(p.cell));
    }
    // A spare cell that last showed the item takes it again, keeping what it drew.
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (cells[k]) continue;
        const ListItem& item = dataProvider()->getItemAt(slots[k].index);
        const auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const auto& c) { return c->data() == item; });
        if (spare == spare_.end()) continue;
        cells[k] = std::move(*spare);
        spare_.erase(spare);
    }
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const CellSlot& slot = slots[k];
        auto& cell = cells[k];
        if (!cell && !spare_.empty()) {
            cell = std::move(spare_.back());
            spare_.pop_back();
        }
        if (!cell) cell = makeCell();
        const ListItem& item = dataProvider()->getItemAt(slot.index);
        cell->setSize(slot.width, slot.height);
        // The list data holds the list weakly, so a cell does not keep its list alive.
        cell->setListData({itemToLabel(item), slot.index, slot.row, slot.column, self});
        cell->setData(item);
        cell->setSelected(isSelected(slot.index));
        // A kept cell is still in the content layer; new and formerly spare ones have to be added.
        if (cell->parent() != content_.get()) content_->addChild(cell);
        shown_.push_back({slot.index, cell});
    }
    // Done last, so that a cell reused within this pass is never taken out and put back.
    for (const auto& spare : spare_) {
        if (spare->parent() == content_.get()) content_->removeChild(spare.get());
    }
    return cells;
}

void SelectableList::dropCells() {
    // Spare cells have already left the content layer at the end of layoutCells.
    for (const Shown& s : shown_) {
        if (s.cell->parent() == content_.get()) content_->removeChild(s.cell.get());
    }
    shown_.clear();
    spare_.clear();
}

}  // namespace platform
