#pragma once

#include "views/base/BaseView.h"
#include "views/component/list/IRender.h"

#include <memory>
#include <string_view>

namespace kestoria {

class IconSeat;
class ScrollListComponet;

// What the two top-up tabs share: their skin with the VIP figures (the current level in
// `currLvl`, the figure for the next level in `nextLvNumTxt`, redrawn from every VIP reply) and
// a dragged list in `listBack`, whose every tap, also on the row already selected, goes to
// onRowTapped.
class RechargePage : public BaseView {
public:
    struct ListShape {
        IRender::RenderClass renderer;
        std::string_view rowSkin;
        int across = 1;
        int gapAcross = 0;
        int gapDown = 0;
    };

    void destroy() override;
    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }

protected:
    RechargePage(std::string_view skin, const ListShape& shape);
    ~RechargePage() override;

    // Asks for the VIP data.
    static void askVipData();
    virtual void onRowTapped() {}

private:
    void onVipData();
    void onTap();

    std::unique_ptr<IconSeat> listBack_;
    std::unique_ptr<ScrollListComponet> list_;
};

}  // namespace kestoria
