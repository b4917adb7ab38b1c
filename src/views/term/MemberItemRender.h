#pragma once

#include "views/component/list/ItemRender.h"

#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}  // namespace platform

namespace kestoria {

class IconButton;
class TermMemberVO;
class TextButton;

// One member of the player's team in the roster, for a shared TermMemberVO: the name and level,
// the "full" marker, and for the team's leader the controls to move the member up or down
// (ends disabled) and to kick (never on the leader's own row). The row is no button: its
// children take the taps, and it takes one tap per drawing, whatever that tap hits.
class MemberItemRender : public ItemRender {
public:
    static constexpr std::string_view LEVEL_COLOR = "#FFFFFF";
    static constexpr std::string_view CANNOT_UP = "can not up";
    static constexpr std::string_view CANNOT_DOWN = "can not down";

    explicit MemberItemRender(std::shared_ptr<platform::Sprite> skin);
    ~MemberItemRender() override;

    void showData() override;
    void clear() override;
    void destroy() override;

    [[nodiscard]] IconButton* upBtn() const { return upBtn_.get(); }
    [[nodiscard]] IconButton* downBtn() const { return downBtn_.get(); }

protected:
    void init() override;

private:
    void onTap(platform::MouseEvent& event);
    void showControls(bool leader, bool kick, bool full);
    // The member's place in the team, or -1.
    [[nodiscard]] int position() const;

    std::unique_ptr<IconButton> upBtn_;
    std::unique_ptr<IconButton> downBtn_;
    std::unique_ptr<IconButton> fullBtn_;
    std::unique_ptr<TextButton> kickBtn_;
    bool tapped_ = true;
};

}  // namespace kestoria
