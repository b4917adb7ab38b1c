#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A member row of the partner window and of the smelting team's member list: the member's name
// (column 1) in nameTxt and "Lv." with the level (column 2) in lvTxt; the clip stands on frame 2
// while the row is selected, on frame 1 otherwise.
class SmeltMemberRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "govern.SmeltSelecteMemberRenderMc";

    SmeltMemberRender();

    void setData(const platform::ListItem& item) override;
    void setSelected(bool on) override;

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return skin_; }

private:
    std::shared_ptr<platform::MovieClip> skin_;
    std::shared_ptr<platform::TextField> nameTxt_;
    std::shared_ptr<platform::TextField> lvTxt_;
};

}  // namespace kestoria
