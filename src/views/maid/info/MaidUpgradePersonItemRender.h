#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>

namespace kestoria {

class IconSeat;

// A candidate of the maid upgrade over a placed clip: the row's name (column 0) in `txt_name`,
// the picture "icon_" + its picture id (column 1) in the seat `con_mc`, and `bg_mc` on frame 2
// while selected. A seat without a row is emptied and hidden.
class MaidUpgradePersonItemRender : public ItemRender {
public:
    explicit MaidUpgradePersonItemRender(std::shared_ptr<platform::Sprite> skin);
    ~MaidUpgradePersonItemRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

protected:
    void init() override;

private:
    std::unique_ptr<IconSeat> _icon;
};

}  // namespace kestoria
