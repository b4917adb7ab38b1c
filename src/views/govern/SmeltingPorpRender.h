#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "views/component/IconSeat.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

// A cell of the smelting tab's ore grid, on the item-cell skin: the ore's picture in iconMc, the
// level it requires (column 3 of its ore row) in labelTxt, and bgMc on frame 2 while selected.
class SmeltingPorpRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "UIBase.ItemSeatMc";
    static constexpr std::string_view PICTURE = "ore_";

    SmeltingPorpRender();

    // The asset of an ore row's picture: "ore_" and its code with the comma made "_".
    [[nodiscard]] static std::string pictureOf(const platform::Value& ore);

    void setData(const platform::ListItem& item) override;
    void setSelected(bool on) override;

    [[nodiscard]] std::string label() const { return label_ ? label_->text() : std::string(); }

private:
    std::shared_ptr<platform::Sprite> skin_;
    std::unique_ptr<IconSeat> icon_;
    std::shared_ptr<platform::MovieClip> bg_;
    std::shared_ptr<platform::TextField> label_;
};

}  // namespace kestoria
