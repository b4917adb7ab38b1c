#pragma once

#include "views/base/BaseView.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class ExTabBar;
class ExpansionList;

// The ranking table: scope on the side bar (the faction's table only for a player in a faction),
// seven categories on the upper bar, the table in the server's order and the player's own
// place below it. A click on either bar that changes the pair of tabs sets the category's
// headers and asks 306/1 [scope, category]; every reply redraws the table, whatever it answers.
// It destroys itself when its skin leaves the display; destroy() may run again after that.
class RankView : public BaseView {
public:
    static constexpr std::string_view SKIN = "RankMC";
    static constexpr std::string_view TAB_SKIN = "Tab_Unselected";
    static constexpr std::string_view TAB_SELECTED_SKIN = "Tab_Selected";
    static constexpr double ROW_HEIGHT = 35;
    static constexpr int ROWS_SHOWN = 10;
    static constexpr std::int32_t NO_FACTION = -1;

    RankView();
    ~RankView() override;

    void destroy() override;

    [[nodiscard]] const std::shared_ptr<ExTabBar>& sideBar() const { return sideBar_; }
    [[nodiscard]] const std::shared_ptr<ExTabBar>& upperBar() const { return upperBar_; }
    [[nodiscard]] const std::shared_ptr<ExpansionList>& table() const { return table_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& ownPlace() const { return ownPlace_; }

private:
    void onRankData();
    void onTabClick();
    void onLeaveDisplay();
    void setHeaders(int category);
    void askRanking() const;
    void listenToBars(bool on);

    std::shared_ptr<ExTabBar> sideBar_;
    std::shared_ptr<ExTabBar> upperBar_;
    std::shared_ptr<ExpansionList> table_;
    std::shared_ptr<platform::TextField> ownPlace_;
    std::shared_ptr<platform::DisplayObject> skin_;
    int side_ = 0;
    int upper_ = 0;
    bool listening_ = false;
    bool destroyed_ = false;
};

}  // namespace kestoria
