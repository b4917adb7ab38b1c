#pragma once

#include "platform/controls/ListCell.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "views/component/IconSeat.h"

#include <memory>
#include <string_view>

namespace kestoria {

// The default cell of the item grids, on the item-cell skin: it draws the item, hero and
// technology records by their class alone (one table of what each class shows in the icon
// seat, the name line, the small mark and the worn mark), and leaves the parts a class does not
// draw as they are; a record of any other class, or none, changes nothing. An item with a rarity
// has its picture ringed in the rarity's colour (bgMc only tells selected from not). Missing art
// shows the placeholder, and a skin without some child only loses that part.
class storeItemRenderer : public platform::ListCell {
public:
    static constexpr std::string_view SKIN_CLASS = "UIBase.ItemSeatMc";
    static constexpr std::string_view LOCK_CLASS = "store.suoMc";
    static constexpr std::string_view TEMP_SAVE_CLASS = "strore.imgItemp";
    // The colour of the wearer's name on an enhance record.
    static constexpr std::string_view BELONG_COLOR = "#FFCC01";

    storeItemRenderer();

    void setData(const platform::ListItem& item) override;
    // Frame 2 of the background when selected, frame 1 when not.
    void setSelected(bool on) override;

private:
    std::shared_ptr<platform::Sprite> skin_;
    std::unique_ptr<IconSeat> icon_;
    std::unique_ptr<IconSeat> smallIcon_;
    std::shared_ptr<platform::MovieClip> bg_;
    std::shared_ptr<platform::TextField> label_;
    std::shared_ptr<platform::DisplayObject> wornMark_;
};

}  // namespace kestoria
