#pragma once

#include "platform/controls/DataControl.h"
#include "platform/controls/ListCell.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DataChangeEvent;
class MouseEvent;

// Base of the ready-made lists: items drawn by cells from a cell factory in a box that clips
// them, over an optional background skin, and a selection. A tap on a cell selects its item
// alone and raises Event::CHANGE only when the selection changed (with multiple selection, or
// when the list reports repeated taps: always). Code selection raises nothing unless the list reports it (an option some lists
// offer), and then only a change; new data deselects silently. Every change redraws at once.
class SelectableList : public DataControl {
public:
    using CellFactory = std::function<std::shared_ptr<ListCell>()>;

    // Cells are made by the factory (the default CellRenderer when none is given).
    void setCellRenderer(CellFactory factory);
    // The cell that shows the item at `index` now, or null when it is not drawn.
    [[nodiscard]] std::shared_ptr<ListCell> cellAt(int index) const;

    // The box (the bounds report it, not the cells) and the background stretched over it.
    void setSize(double width, double height);
    void setWidth(double v) override { setSize(v, boxHeight_); }
    void setHeight(double v) override { setSize(boxWidth_, v); }
    [[nodiscard]] double boxWidth() const { return boxWidth_; }
    [[nodiscard]] double boxHeight() const { return boxHeight_; }
    void setBackground(std::shared_ptr<DisplayObject> skin);

    // Whether a tap selects.
    [[nodiscard]] bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    [[nodiscard]] bool allowMultipleSelection() const { return allowMultiple_; }
    void setAllowMultipleSelection(bool on);
    // Whether a tap on the item already selected raises CHANGE again (off by default).
    [[nodiscard]] bool reportsRepeatedTaps() const { return repeatTaps_; }
    void setReportsRepeatedTaps(bool on) { repeatTaps_ = on; }

    // -1 for none. Setting an index outside the items selects none.
    [[nodiscard]] int selectedIndex() const { return selected_.empty() ? -1 : selected_.front(); }
    void setSelectedIndex(int index);
    [[nodiscard]] const std::vector<int>& selectedIndices() const { return selected_; }
    // Indices outside the items are left out; more than one only with multiple selection.
    void setSelectedIndices(std::vector<int> indices);
    // The item at the selected index; a null item for none.
    [[nodiscard]] ListItem selectedItem() const;
    [[nodiscard]] bool isSelected(int index) const;

protected:
    SelectableList();

    // Where a layout pass puts one item's cell.
    struct CellSlot {
        int index;
        int row;
        int column;
        double width;
        double height;
    };

    void itemsChanged(const DataChangeEvent* change) override;
    void labelsChanged() override { redraw(); }
    // Places the cells for the current items, box, scroll position and selection.
    virtual void drawList() = 0;
    // Redraws now.
    void redraw() { drawList(); }
    // A tap on the cell of `index`; by default, the tap rule of the class comment.
    virtual void cellTapped(int index);
    // Selection from the list's own handling (a tap, a swipe): raises CHANGE when `always` or
    // when the selection changed.
    void selectByUser(std::vector<int> indices, bool always);
    [[nodiscard]] bool reportsCodeSelection() const { return reportCode_; }
    void setReportsCodeSelection(bool on) { reportCode_ = on; }

    // The cells of one pass, in the order of the slots, filled with their item, list data,
    // selected state and size and put in the content layer (to be placed by the caller). Cells
    // that showed the same items before keep them; the others are reused or made; cells not
    // asked for leave the content layer.
    std::vector<std::shared_ptr<ListCell>> layoutCells(const std::vector<CellSlot>& slots);
    // Holds the cells, clipped to the box.
    [[nodiscard]] Sprite& content() { return *content_; }

    [[nodiscard]] std::optional<Rectangle> contentBounds(bool /*withStrokes*/) const override {
        return Rectangle{0, 0, boxWidth_, boxHeight_};
    }
    void accumulateBounds(const Matrix& toSpace, bool withStrokes, std::optional<Rectangle>& box) const override {
        DisplayObject::accumulateBounds(toSpace, withStrokes, box);
    }

private:
    struct Shown {
        int index;
        std::shared_ptr<ListCell> cell;
    };

    void onClick(MouseEvent& e);
    [[nodiscard]] std::vector<int> clean(std::vector<int> indices) const;
    void setSelection(std::vector<int> indices, bool reportChange);
    void fitBox();
    void dropCells();
    std::shared_ptr<ListCell> makeCell();

    CellFactory factory_;
    std::shared_ptr<Sprite> content_;
    std::shared_ptr<Shape> mask_;
    std::shared_ptr<DisplayObject> background_;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    bool selectable_ = true;
    bool allowMultiple_ = false;
    bool repeatTaps_ = false;
    bool reportCode_ = false;
    std::vector<int> selected_;
    std::vector<Shown> shown_;
    std::vector<std::shared_ptr<ListCell>> spare_;
};

}  // namespace platform
