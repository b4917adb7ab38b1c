#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class HeroInfo;
class TextButton;

// The item panel: one item's details (207/19) and a button that puts the item on a hero (the
// equip kind, on the equipment tab) or takes it off (the unequip kind, on a hero card). showData
// asks for the details and the panel draws them when its reply comes; a reply that belongs to
// another panel takes a panel that waits for none off the screen. See EquipDetailsQueue.
class EquipInfoPanle : public BaseView {
public:
    enum class Kind { Equip, Unequip };
    static constexpr std::string_view SKIN = "hero.equipInfoMc";

    explicit EquipInfoPanle(Kind kind);
    ~EquipInfoPanle() override;

    [[nodiscard]] Kind kind() const { return kind_; }
    // Nothing for an empty item id; otherwise keeps the item and the hero and asks 207/19.
    void showData(std::string_view itemId, std::shared_ptr<HeroInfo> hero);
    [[nodiscard]] bool waiting() const { return waiting_; }
    [[nodiscard]] const std::string& itemId() const { return itemId_; }
    // The details just stored: drawn when they are this panel's, else the panel goes when it
    // waits for none.
    void detailsArrived(bool mine);

    void destroy() override;

private:
    void draw();
    // Sends the equip (or unequip) of the shown item for the hero.
    void wearOrTakeOff();

    Kind kind_;
    std::shared_ptr<HeroInfo> hero_;
    std::string itemId_;
    bool waiting_ = false;
    bool destroyed_ = false;
    std::unique_ptr<TextButton> equipBtn_;
};

}  // namespace kestoria
