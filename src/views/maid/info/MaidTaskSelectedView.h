#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class AutoDispatchView;
class AutoEquipEnhanceView;
class AutoPoerUpView;
class ListComponet;
class MaidAutoTask;
class UpgradeMaidScreen;

// The grid of task types that the add slot of the maid's task list opens: one button per type
// the server offers (303/4), the first nine. Every press of a button acts, the same one again
// too: it creates the task at once, or shows that type's set-up dialog on the task tab, and
// gives the tab's pending task the type. The grid makes each dialog on first use and keeps it,
// with what the player left in it, until the grid is destroyed.
class MaidTaskSelectedView : public BaseView {
public:
    static constexpr std::string_view SKIN = "maid.maidTaskSelectedMc";
    static constexpr int ACROSS = 3;
    static constexpr int DOWN = 3;

    MaidTaskSelectedView();
    ~MaidTaskSelectedView() override;

    // Asks for the types on offer (303/4).
    void showData();
    void destroy() override;

    [[nodiscard]] ListComponet* buttons() const { return _list.get(); }
    [[nodiscard]] const std::shared_ptr<UpgradeMaidScreen>& upgradeView() const { return _upgrade; }
    [[nodiscard]] const std::shared_ptr<AutoEquipEnhanceView>& enhanceView() const { return _enhance; }
    [[nodiscard]] const std::shared_ptr<AutoDispatchView>& dispatchView() const { return _dispatch; }
    [[nodiscard]] const std::shared_ptr<AutoPoerUpView>& powerUpView() const { return _powerUp; }

private:
    using Action = void (MaidTaskSelectedView::*)(std::string_view type);
    struct TypeAction {
        std::string_view type;
        Action act;
    };
    static const std::array<TypeAction, 9> ACTIONS;

    void onTypes();
    void onPick();
    void openChooser(std::string_view type);
    void createAtOnce(std::string_view type);
    void openUpgrade(std::string_view type);
    void openEnhance(std::string_view type);
    void openDispatch(std::string_view type);
    void openPowerUp(std::string_view type);
    [[nodiscard]] static std::shared_ptr<MaidAutoTask> taskTab();

    std::unique_ptr<ListComponet> _list;
    std::shared_ptr<UpgradeMaidScreen> _upgrade;
    std::shared_ptr<AutoEquipEnhanceView> _enhance;
    std::shared_ptr<AutoDispatchView> _dispatch;
    std::shared_ptr<AutoPoerUpView> _powerUp;
};

}  // namespace kestoria
