#pragma once

#include "platform/core/Value.h"
#include "views/base/BaseView.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
}  // namespace platform

namespace kestoria {

class CDBar;
class SmeltingGroupPannel;
class SmeltingListInfoPannel;
class SmeltingWorkFaceRender;
class SmeltingWorkerRender;
class TeamListScreenView;
class TextButton;
class WorkerSkillView;

// The smelting tab of the governing window: the smelter with its level and bonuses, the
// smelting level and the day's chances, the ore panel with the ores the player may smelt, two
// partner slots filled in the partner window, and the smelt. The server decides the outcome and
// pushes the result, which the tab plays as a short animation with the gains. It also sells
// extra chances, follows and speeds up the smelting cooldown, and opens the skill window.
//   smelt disabled --ore with a description | result | failed smelt | any confirmed alert--> enabled
//   enabled --record | smelt tapped with an ore | end of the result animation--> disabled
class SmeltingView : public BaseView {
public:
    static constexpr std::string_view SKIN = "govern.SmeltScreen";
    static constexpr std::string_view EFFECT = "govern.Effect_SmeltingMc";
    static constexpr int FACES = 12;
    static constexpr double BAR_X = 780;
    static constexpr double BAR_Y = 410;
    static constexpr double SKILL_X = 60;
    static constexpr double SKILL_Y = 40;
    // The partner window stands over the ore grid, clear of the partner buttons.
    static constexpr double PARTNERS_X = 40;
    static constexpr double PARTNERS_Y = 150;
    static constexpr int EFFECT_FIRST_FRAME = 2;
    // The frames at which the result's lines are filled.
    static constexpr int EXPERIENCE_FRAME = 3;
    static constexpr int COOLDOWN_FRAME = 37;
    static constexpr int SALE_FRAME = 46;
    static constexpr int GAIN_FRAME = 59;

    SmeltingView();
    ~SmeltingView() override;

    // Asks for the smelting record and the partners.
    void callData() override;
    void destroy() override;

    [[nodiscard]] TextButton* creatBtn() const { return _createBtn.get(); }
    [[nodiscard]] TextButton* buyButton() const { return _buyBtn.get(); }
    [[nodiscard]] TextButton* partnerButton(int slot) const { return _eventBtns[static_cast<std::size_t>(slot)].get(); }
    [[nodiscard]] SmeltingListInfoPannel* listInfoPannel() const { return _listInfo.get(); }
    // This tab builds no team panel: always null.
    [[nodiscard]] SmeltingGroupPannel* groupPannel() const { return nullptr; }
    [[nodiscard]] SmeltingWorkerRender* worker() const { return _worker.get(); }
    [[nodiscard]] SmeltingWorkFaceRender* face(int seat) const { return _faces[static_cast<std::size_t>(seat)].get(); }
    [[nodiscard]] CDBar* cdBar() const { return _cdBar.get(); }
    // Made on first use, then kept; building the partner window asks for the partners.
    [[nodiscard]] WorkerSkillView& smeltSkillScreen();
    [[nodiscard]] TeamListScreenView& teamListScreen();
    [[nodiscard]] bool hasTeamListScreen() const { return _teamList != nullptr; }

    // Plays the result animation of the result record held at each of its frames, from the
    // start (again, when it plays); at its last frame the clip leaves the tab and `atEnd` runs.
    void playResult(std::function<void()> atEnd);
    // The clip while it is on the tab, else null.
    [[nodiscard]] std::shared_ptr<platform::MovieClip> playingEffect() const;
    [[nodiscard]] std::shared_ptr<platform::MovieClip> effectSmelting();

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    struct BusListener {
        std::string_view event;
        void (SmeltingView::*handler)();
    };
    static const std::array<BusListener, 8> BUS_LISTENERS;

    void onRecord();
    void onChances();
    void onCooldown();
    void onResult();
    void onOreNow();
    void onRubyNotEnough();
    void onClearChoice();
    void onAlertConfirmed();
    void onPartnersLeave(platform::Event& event);

    void smelt();
    void buyChance();
    void openPartners(int slot);
    void openSkills();
    void clearChoice();
    void resetPartnerLabels();
    void fillLine(int frame);
    void endEffect();
    void endResult();
    [[nodiscard]] platform::Value slots() const;
    [[nodiscard]] bool hasRecord() const;
    // The ore rows whose required level is at most `level`, in the server's order.
    [[nodiscard]] platform::Value oresUpTo(std::int32_t level) const;

    std::unique_ptr<TextButton> _createBtn;
    std::unique_ptr<TextButton> _buyBtn;
    std::array<std::unique_ptr<TextButton>, 2> _eventBtns;
    std::unique_ptr<SmeltingWorkerRender> _worker;
    std::array<std::unique_ptr<SmeltingWorkFaceRender>, FACES> _faces;
    std::unique_ptr<SmeltingListInfoPannel> _listInfo;
    std::unique_ptr<CDBar> _cdBar;
    std::shared_ptr<WorkerSkillView> _skillView;
    std::shared_ptr<TeamListScreenView> _teamList;
    std::shared_ptr<platform::MovieClip> _effect;
    std::function<void()> _effectEnd;
};

}  // namespace kestoria
