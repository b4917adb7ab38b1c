#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class ScrollListComponet;
class TextButton;

// The smelting tab's skill window: the smelter's current and next level, its bonuses, the price
// of a skill change and the skills to change to. A tap on a skill asks first; Yes sends the
// change and raises EVENT_SMELT_REFRESH_ORE_DATA, so the tab clears its choice. It redraws from
// every smelting record, shown or not.
class WorkerSkillView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.SmeltSkillScreen";
    static constexpr int SKILLS_A_ROW = 2;

    WorkerSkillView();
    ~WorkerSkillView() override;

    // Draws the kept smelting record; nothing while there is none.
    void show();

    [[nodiscard]] ScrollListComponet* skillList() const { return _list.get(); }
    [[nodiscard]] TextButton* closeButton() const { return _closeBtn.get(); }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onSkill();

    std::unique_ptr<ScrollListComponet> _list;
    std::unique_ptr<TextButton> _closeBtn;
};

}  // namespace kestoria
