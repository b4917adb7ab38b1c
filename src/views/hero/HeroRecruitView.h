#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class HeroInfo;
class IconSeat;
class ItemClickEvent;
class StoreListView;
class TextButton;

// The recruit tab of the hero window (skin hero.heroRecruitMc): the heroes for hire in the item
// grid in the server's order, the chosen one's portrait and details, and the recruit button
// (204/8). The grid position chosen last is kept over refreshes of the list.
class HeroRecruitView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroRecruitMc";

    HeroRecruitView();
    ~HeroRecruitView() override;

    // Asks for the heroes for hire (204/7).
    void callData() override;
    [[nodiscard]] const std::shared_ptr<StoreListView>& grid() const { return grid_; }
    [[nodiscard]] TextButton* recruitButton() const { return recruitBtn_.get(); }
    void destroy() override;

private:
    // Hires the hero on the card and waits for the answer with the button off.
    void recruit();
    void onList();
    void onChoose(ItemClickEvent& event);
    void onRecruited();
    void draw();
    void blank();

    std::shared_ptr<StoreListView> grid_;
    std::unique_ptr<IconSeat> face_;
    std::unique_ptr<TextButton> recruitBtn_;
    std::shared_ptr<HeroInfo> hero_;
    int SELECTEDINDEX = 0;
};

}  // namespace kestoria
