#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string_view>

namespace kestoria {

// A cell of the guild list on "group.groupBgItemMc": the guild's emblem over its flag, the
// applied mark (text 2012,11043) for a guild the player has applied to, and the ground at frame
// 2 while selected.
class GroupBgItemRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "group.groupBgItemMc";
    static constexpr std::string_view APPLIED = "2012,11043";

    GroupBgItemRender();

    void setData(const platform::ListItem& item) override;
    void setSelected(bool on) override;

    // Shows the asset of that name in the seat, emptied first; an empty name leaves it empty.
    static void showAsset(const std::shared_ptr<platform::Sprite>& seat, std::string_view asset);

private:
    std::shared_ptr<platform::MovieClip> skin_;
    std::shared_ptr<platform::MovieClip> bgMc_;
    std::shared_ptr<platform::Sprite> icon_;
    std::shared_ptr<platform::Sprite> iconBg_;
    std::shared_ptr<platform::TextField> titleTxt_;
};

}  // namespace kestoria
