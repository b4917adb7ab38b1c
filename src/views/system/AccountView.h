#pragma once

#include "models/ServerInfo.h"
#include "views/base/BaseView.h"

#include <memory>
#include <optional>
#include <string_view>

namespace kestoria {

class AccountRegisterView;
class ModifyView;
class SystemServerListView;
class TextButton;

// The Account tab of the system window: the account, character and server, the binding hint,
// and four actions. Made on its first selection, it asks for the binding state (200/26); its
// pages (the server chooser, the binding form, the password form) are made on first use, shown
// one at a time 50 pixels above the tab's origin and kept for the tab's life.
//   serverBtn -> chooser (state 2) -> a record: GameApp::reLogin with the account held
//   logoutBtn -> stored account cleared, link closed, tutorial overlay forgotten, start screen
class AccountView : public BaseView {
public:
    static constexpr std::string_view SKIN = "system.accountMc";
    static constexpr double PAGE_Y = -50;
    static constexpr int CHANGE_SERVER = 2;

    AccountView();
    ~AccountView() override;

    // The account, character and server as they are now.
    void callData() override;
    void destroy() override;

    [[nodiscard]] const std::shared_ptr<BaseView>& currView() const { return _currView; }
    [[nodiscard]] const std::shared_ptr<SystemServerListView>& serverListView();
    [[nodiscard]] const std::shared_ptr<AccountRegisterView>& registerView();
    [[nodiscard]] const std::shared_ptr<ModifyView>& modifyView();
    [[nodiscard]] const std::optional<ServerInfo>& currSelecteServerData() const { return _currSelecteServerData; }

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void onBindInfo();
    void onRefreshAccount();
    void showPage(const std::shared_ptr<BaseView>& page);
    void onServerChosen(int state);
    void logout();

    std::unique_ptr<TextButton> modifyBtn_;
    std::unique_ptr<TextButton> registerBtn_;
    std::unique_ptr<TextButton> logoutBtn_;
    std::unique_ptr<TextButton> serverBtn_;
    std::shared_ptr<BaseView> _currView;
    std::shared_ptr<SystemServerListView> serverListView_;
    std::shared_ptr<AccountRegisterView> registerView_;
    std::shared_ptr<ModifyView> modifyView_;
    std::optional<ServerInfo> _currSelecteServerData;
};

}  // namespace kestoria
