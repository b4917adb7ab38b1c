#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class IconButton;

// The team lobby of a team NPC, a pop-up window over an invisible backdrop that blocks taps
// behind it. For now it only asks for the NPC group (202/19); its close button closes it.
class TermView : public BaseView {
public:
    static constexpr std::string_view SKIN = "term.TermMc";

    TermView();
    ~TermView() override;

    // The lobby of the NPC's group.
    void show(std::string npcId);
    [[nodiscard]] const std::string& npcId() const { return npcId_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    std::string npcId_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
