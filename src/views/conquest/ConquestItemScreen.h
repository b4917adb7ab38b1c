#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class AutoBattleView;
class IconButton;
class IconSeat;
class NPCFightInfo;
class TextButton;

// The conquest map's NPC pop-up: the card of the NPC last tapped, drawn from the 202/10 reply
// over what it showed before, with Attack and a second button (the fight records, or for a
// team NPC the auto-battle dialog). Made once per map, shown and hidden many times.
class ConquestItemScreen : public BaseView {
public:
    static constexpr std::string_view SKIN = "itemScreen.ItemMonsterMC";
    // The kind texts by NPC kind; kind 3 is a team NPC.
    static constexpr std::array<std::string_view, 4> NPC_FLAG{"2012,15068", "2012,15069", "2012,15070",
                                                             "2012,15071"};
    static constexpr int TEAM_KIND = 3;
    // Auto-battle states of a team NPC.
    static constexpr int AUTO_OFF = 0;
    static constexpr int AUTO_RUNNING = 1;
    static constexpr int AUTO_NONE = 2;

    ConquestItemScreen();
    ~ConquestItemScreen() override;

    // The map's NPC row [NPC id, name, state]; the card comes from SystermProxy::npc.
    void updata(const platform::Value& row);

    [[nodiscard]] TextButton* takeBtn() const { return takeBtn_.get(); }
    [[nodiscard]] TextButton* gongLueBtn() const { return gongLueBtn_.get(); }
    [[nodiscard]] const std::shared_ptr<AutoBattleView>& autoBattle() const { return autoBattle_; }
    [[nodiscard]] const std::shared_ptr<NPCFightInfo>& records() const { return records_; }

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void drawDrop(const platform::Value& npc);
    void drawButtons(const platform::Value& npc);
    void attack();
    void second();
    void onAutoBattleClose() { hide(); }
    [[nodiscard]] int kind() const;

    platform::Value row_;
    std::unique_ptr<IconSeat> icon_;
    std::unique_ptr<IconSeat> dropIcon_;
    std::unique_ptr<IconButton> closeBtn_;
    std::unique_ptr<TextButton> takeBtn_;
    std::unique_ptr<TextButton> gongLueBtn_;
    std::shared_ptr<NPCFightInfo> records_;
    std::shared_ptr<AutoBattleView> autoBattle_;
};

}  // namespace kestoria
