#pragma once

#include "platform/controls/ListCell.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class EquipInfoPanle;
class Equipment;
class HeroInfo;
class IconSeat;
class TextButton;

// One hero card of the carousel (skin hero.heroPanleMc): portrait, name, levels, experience,
// the six attribute lines and the six equipment slots, with Dismiss and Retrain. A tap on a
// slot that holds an item opens the card's unequip panel on it (a second one refills the panel
// in place); any other tap on the card, but on an enabled button, takes the panel off. A
// record that is not a hero leaves the card as it was.
class HeroInfoItemRender : public platform::ListCell {
public:
    static constexpr std::string_view SKIN = "hero.heroPanleMc";
    static constexpr int SLOT_COUNT = 6;
    // The position code of the item each slot 1 to 6 shows.
    static constexpr std::array<std::string_view, SLOT_COUNT> SLOT_POSITIONS{
        "7003,0003", "7003,0001", "7003,0005", "7003,0004", "7003,0002", "7003,0006"};

    HeroInfoItemRender();
    ~HeroInfoItemRender() override;

    void setData(const platform::ListItem& item) override;
    [[nodiscard]] const std::shared_ptr<HeroInfo>& hero() const { return hero_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& skin() const { return skin_; }
    // The unequip panel, null before the first slot tap.
    [[nodiscard]] const std::shared_ptr<EquipInfoPanle>& panel() const { return panel_; }
    // The experience bar's scale: CurExp / AllExp, unclamped; 0 when AllExp is 0 or unreadable
    // or the ratio is negative.
    // A hero's name as the cards and the names row show it: without the white space at either end.
    [[nodiscard]] static std::string shownName(std::string_view name);
    [[nodiscard]] static double expScale(std::string_view curExp, std::string_view allExp);
    // The slot number of the card's child "icon1" to "icon6" holding the tapped object, 0 for none.
    [[nodiscard]] int slotOf(const platform::DisplayObject* tapped) const;

private:
    void draw(HeroInfo& hero);
    void drawSlot(int slot, const HeroInfo& hero);
    void onTap(platform::MouseEvent& event);
    void openSlot(int slot);
    void dismiss();
    void retrain();
    void takePanelOff();

    std::shared_ptr<platform::DisplayObjectContainer> skin_;
    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<IconSeat> heroIcon_;
    std::array<std::unique_ptr<IconSeat>, SLOT_COUNT> slotIcons_;
    std::unique_ptr<TextButton> fireBtn_;
    std::unique_ptr<TextButton> retrainBtn_;
    std::shared_ptr<EquipInfoPanle> panel_;
};

}  // namespace kestoria
