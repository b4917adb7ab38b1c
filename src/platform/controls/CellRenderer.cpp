/*
 * Draws a list cell as a filled rectangle with a text label inset from its sides. Selection and
 * size changes go to the base class first, because drawBox() reads both back from it.
 */
#include "platform/controls/CellRenderer.h"

#include "platform/text/TextField.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

constexpr std::uint32_t BOX_COLOR = 0xFFFFFF;
constexpr std::uint32_t SELECTED_COLOR = 0xCCE5FF;
constexpr double LABEL_PADDING = 5;

}  // namespace

CellRenderer::CellRenderer() : label_(std::make_shared<TextField>()) {
    label_->setName("label");
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    addChild(label_);
}

void CellRenderer::setListData(const ListData& listData) {
    ListCell::setListData(listData);
    label_->setText(listData.label);
}

void CellRenderer::setSelected(bool on) {
    ListCell::setSelected(on);
    drawBox();
}

void CellRenderer::setSize(double width, double height) {
    ListCell::setSize(width, height);
    label_->setX(LABEL_PADDING);
    // A cell 200 wide leaves 190 for the label; one narrower than both paddings gives 0 rather
    // than a negative width.
    label_->setWidth(std::max(0.0, width - 2 * LABEL_PADDING));
    label_->setHeight(height);
    drawBox();
}

void CellRenderer::drawBox() {
    // Without clearing, each redraw would add another rectangle to the drawing.
    graphics().clear();
    graphics().beginFill(selected() ? SELECTED_COLOR : BOX_COLOR);
    graphics().drawRect(0, 0, cellWidth(), cellHeight());
    graphics().endFill();
}

}  // namespace platform
