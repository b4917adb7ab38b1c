#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace kestoria {

class CropsInterduceInfo;
class LeaveMessagePanel;
class TextButton;

// The intro tab: the player's own guild from the 301/7 reply. Any member raises the emblem when
// the server offers it; the leader also edits the notice and disbands the guild. A failed reply
// empties the panel and disables the three buttons.
class GroupInfoView : public BaseView {
public:
    static constexpr std::string_view SKIN = "group.groupInfoMc";
    static constexpr int NOTICE_WIDTH = 120;
    static constexpr int LIST_DELAY_MS = 1000;

    GroupInfoView();
    ~GroupInfoView() override;

    // Asks for the guild's details (301/7).
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<CropsInterduceInfo>& info() const { return _info; }
    [[nodiscard]] TextButton* upgradeBtn() const { return _upgradeBtn.get(); }
    [[nodiscard]] TextButton* editBtn() const { return _editBtn.get(); }
    [[nodiscard]] TextButton* disbandBtn() const { return _disbandBtn.get(); }
    [[nodiscard]] const std::shared_ptr<LeaveMessagePanel>& noticeDialog() const { return _noticeDialog; }

private:
    struct BusListener {
        std::string_view event;
        void (GroupInfoView::*handler)();
    };
    static const std::array<BusListener, 4> BUS_LISTENERS;

    void onInstance();
    void onUpgraded();
    void onNoticeSaved();
    void onDisbanded();
    void drawBlank();
    void draw(const CropsInterduceInfo& info);
    void showNoticeDialog();
    void sendNotice();

    std::shared_ptr<CropsInterduceInfo> _info;
    std::unique_ptr<TextButton> _upgradeBtn;
    std::unique_ptr<TextButton> _editBtn;
    std::unique_ptr<TextButton> _disbandBtn;
    std::shared_ptr<platform::Sprite> _flagMc;
    std::shared_ptr<platform::Sprite> _iconMc;
    std::shared_ptr<LeaveMessagePanel> _noticeDialog;
};

}  // namespace kestoria
