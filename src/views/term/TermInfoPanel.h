#pragma once

#include "views/component/BaseComponet.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
class TextField;
}  // namespace platform

namespace kestoria {

class ScrollListComponet;
class TextButton;

// The team lobby's roster panel: the members of the player's team from every member push
// (whichever panel shows), their count out of the group's team size, and the team buttons. The
// team's creator sees Disband and Attack, a member Exit:
//   show() --the team's creator is the player--> "Disband" | otherwise --> "Exit"
// A team missing from the last team list follows the last member push's leader flag.
class TermInfoPanel : public BaseComponet {
public:
    static constexpr std::string_view ROW_SKIN = "term.ItemGroupPlayerRender";
    static constexpr std::string_view COUNT_COLOR = "#B8DAAC";
    static constexpr std::string_view VALUE_COLOR = "#FFFFFF";

    enum class State { Exit, Disband };

    explicit TermInfoPanel(std::shared_ptr<platform::Sprite> skin);
    ~TermInfoPanel() override;

    void show();
    void hide();
    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] ScrollListComponet* list() const { return list_.get(); }

    // The team size: the part of "lowest~highest" after the "~", or the whole text without one.
    [[nodiscard]] static std::string teamSize(const std::string& recommendNum);

    void destroy() override;

private:
    void onMembers();
    void onFirstButton();
    void onAttack();

    State state_ = State::Disband;
    std::unique_ptr<TextButton> disbondBtn_;
    std::unique_ptr<TextButton> attackBtn_;
    std::unique_ptr<ScrollListComponet> list_;
    std::shared_ptr<platform::TextField> info_;
};

}  // namespace kestoria
