#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconSeat;
class SmallIconSeat;
class TextButton;

// The rank-up tab of the army window (skin army.rankUpMc): the present military rank with its
// prestige and salary, the next rank with the prestige it needs, its salary and the hero it
// grants, drawing the salary (209/2) and donating merits for prestige (209/3). The server ranks
// and promotes; each showing asks for the rank panel (209/1), and so do a drawn salary and a
// donation.
class RankUpView : public BaseView {
public:
    static constexpr std::string_view SKIN = "army.rankUpMc";

    RankUpView();
    ~RankUpView() override;

    // Asks for the rank panel (209/1).
    void callData() override;
    void destroy() override;

    [[nodiscard]] TextButton* salaryButton() const { return getMoneyBtn_.get(); }
    [[nodiscard]] TextButton* donateButton() const { return contributeBtn_.get(); }
    [[nodiscard]] IconSeat* heroSeat() const { return heroSeat_.get(); }

private:
    void update();
    void refreshPanel();
    void drawSalayUpdate();
    void contributeIndustryUpdate();

    std::unique_ptr<TextButton> getMoneyBtn_;
    std::unique_ptr<TextButton> contributeBtn_;
    std::unique_ptr<IconSeat> heroSeat_;
    std::unique_ptr<SmallIconSeat> meritIcon_;
    std::unique_ptr<SmallIconSeat> prestigeIcon_;
    bool isGet_ = false;          // the salary was drawn, at the last redraw
    std::string getWWCount_;      // the prestige one donation gains, at the last redraw
};

}  // namespace kestoria
