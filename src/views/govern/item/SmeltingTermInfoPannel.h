#pragma once

#include "views/component/BaseComponet.h"

#include <memory>
#include <string_view>

namespace kestoria {

class ExpansionList;
class SmeltingGroupPannel;
class TextButton;

// The panel of the player's smelting team (child term_info_mc of the team smelting panel): the
// members, and for the team's creator Start and Dismiss, for any other member Leave. Leaving
// and dismissing return to the create panel of the group panel that made this one.
class SmeltingTermInfoPannel : public BaseComponet {
public:
    static constexpr double LIST_X = 464;
    static constexpr double LIST_Y = 205;
    static constexpr double LIST_WIDTH = 320;
    static constexpr double LIST_HEIGHT = 260;

    SmeltingTermInfoPannel(std::shared_ptr<platform::Sprite> clip, SmeltingGroupPannel* group);
    ~SmeltingTermInfoPannel() override;

    [[nodiscard]] TextButton* backButton() const { return _backBtn.get(); }
    [[nodiscard]] TextButton* startButton() const { return _createBtn.get(); }
    [[nodiscard]] TextButton* dismissButton() const { return _dismissBtn.get(); }
    [[nodiscard]] const std::shared_ptr<ExpansionList>& memberList() const { return _list; }

    void destroy() override;

private:
    void onMembers();
    void onResult();
    // Leave, dismiss and start: each turns itself off and sends; leave and dismiss go back to the team list.
    void takeTaps();

    SmeltingGroupPannel* _group;
    std::shared_ptr<ExpansionList> _list;
    std::unique_ptr<TextButton> _backBtn;
    std::unique_ptr<TextButton> _createBtn;
    std::unique_ptr<TextButton> _dismissBtn;
};

}  // namespace kestoria
