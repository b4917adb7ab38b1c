#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

// A list cell of the maid's choosers, labelled by default with column 1 of its row: its `bg` shows frame 2 under the pointer and frame 1
// otherwise, and nothing changes while the cell is disabled. Selected, the cell is disabled
// (in its own colours) with `bg` on its selected frame; deselected, it is enabled again in the
// normal state.
class HoverBgRender : public ItemRender {
public:
    void showData() override;
    void setSelected(bool on) override;
    void setCurrStatus(int status) override;

protected:
    HoverBgRender(std::shared_ptr<platform::Sprite> skin, int selectedFrame);

private:
    void showBg(int frame) const;

    int selectedFrame_;
};

}  // namespace kestoria
