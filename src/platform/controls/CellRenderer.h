#pragma once

#include "platform/controls/ListCell.h"

#include <memory>

namespace platform {

class TextField;

// The cell the lists use unless given another: its label on a plain box, lighter when selected.
class CellRenderer : public ListCell {
public:
    CellRenderer();

    void setListData(const ListData& listData) override;
    void setSelected(bool on) override;
    void setSize(double width, double height) override;

    [[nodiscard]] const std::shared_ptr<TextField>& label() const { return label_; }

private:
    void drawBox();

    std::shared_ptr<TextField> label_;
};

}  // namespace platform
