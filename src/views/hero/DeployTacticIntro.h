#pragma once

#include "views/component/BaseComponet.h"
#include "views/hero/DeployFormationGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MouseEvent;
}

namespace kestoria {

// The attack-pattern preview: the source grid `form1` (the hero's side: blocks 2, 4, 5, 6 and
// 8 open, one of them marked, the block the hero stands on) and the target grid `form2` (the
// enemy's side, all open, the blocks the tactic hits marked). A new attack type puts the hero
// back on block 5; a tap on an open source block moves it there. An attack type the table does
// not know leaves the target marks as they were.
class DeployTacticIntro : public BaseComponet {
public:
    static constexpr int START_BLOCK = 5;

    explicit DeployTacticIntro(std::shared_ptr<platform::Sprite> skin);

    [[nodiscard]] const std::string& type() const { return type_; }
    void setType(std::string_view attackType);
    // The target blocks the attack type hits from source block `source` (1 to 9), or none for a
    // type that is not in the table.
    [[nodiscard]] static std::optional<std::vector<int>> targetsOf(std::string_view attackType, int source);

    [[nodiscard]] DeployFormationGroup* source() const { return form1_.get(); }
    [[nodiscard]] DeployFormationGroup* target() const { return form2_.get(); }

    void destroy() override;

private:
    void onSourceTap(platform::MouseEvent& event);
    void standOn(int block);

    std::unique_ptr<DeployFormationGroup> form1_;
    std::unique_ptr<DeployFormationGroup> form2_;
    std::string type_;
};

}  // namespace kestoria
