#pragma once

#include "views/component/list/ItemRender.h"

namespace kestoria {

// The selection look of the top-up lists' rows: the selected row shows its `bg` on frame 2 and
// no hover or press look until another row is chosen; the others look normal. It still takes
// taps, so a tap on it acts again.
class RechargeRowRender : public ItemRender {
public:
    using ItemRender::ItemRender;

    void setSelected(bool on) override;
    void setCurrStatus(int status) override;
};

}  // namespace kestoria
