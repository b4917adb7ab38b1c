#pragma once

#include "models/ServerInfo.h"
#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class TextField;
class WebRequest;
}  // namespace platform

namespace kestoria {

class ListComponet;
class LogoutView;
class TextButton;

// The quick-start panel of character creation: a nickname, one of five portraits, and Enter.
// In first-start mode Enter fetches a new guest account from the web API first; in re-login
// mode it goes on with the account already held. Then, per attempt:
//   login (not listening) -> wait for EVENT_CONNECT_SERVER -> 200/3 name check
//     -> free: 200/4 create -> EVENT_CREATE_PLAYER -> account stored, 200/24 enter
//     -> taken: tip with the server's text; a new Enter starts again
// The wait for the connection ends on the connection, on a refused login and as soon as any
// other login starts, so a later login never goes on with this attempt's nickname. The guest
// password is hashed the moment it arrives and its reply dropped; only the digest is held.
class CreateStep1 : public BaseView {
public:
    static constexpr std::string_view SKIN = "create.loginMC";
    static constexpr std::string_view ACCOUNT_FAILED = "get account faild !";

    explicit CreateStep1(bool isReLogin = false);
    ~CreateStep1() override;

    // The server a login from the start screen goes to: the one the last login stored, else the
    // first of the server list; none while both are missing. Needs the app.
    [[nodiscard]] static std::optional<ServerInfo> loginServer();

    [[nodiscard]] bool isReLogin() const { return _isReLogin; }
    [[nodiscard]] ListComponet* heroList() const { return _heroList.get(); }
    // The account-login panel, once the Login button has made it.
    [[nodiscard]] const std::shared_ptr<LogoutView>& loginView() const { return _loginView; }

    // Drops every listener of the panel, a pending wait for the connection and the guest
    // request included, and destroys the list, the buttons and the account-login panel.
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    // The portrait ids of the seats hero1 to hero5, in order.
    static constexpr std::array<std::string_view, 5> _heroArr = {"4012,0001", "4012,0002", "4012,0003", "4012,0004",
                                                                 "4012,0005"};

    void setUpNickname();
    void setUpHeroList();
    void onHeroChange();

    void enter();
    void requestAccount();
    void onAccount();
    void onAccountError();
    void dropAccountRequest();
    void connect();
    void armWait();
    void disarmWait();
    void onConnectServer();
    void onCheckName();
    void onCreatePlayer();
    void showLogin();

    bool _isReLogin;
    std::string _heroName;
    std::shared_ptr<platform::TextField> _inputTxt;
    std::unique_ptr<TextButton> _okBtn;
    std::unique_ptr<TextButton> _loginBtn;
    std::unique_ptr<ListComponet> _heroList;
    std::unique_ptr<platform::WebRequest> _accountURL;  // only while the guest request runs
    std::shared_ptr<LogoutView> _loginView;
};

}  // namespace kestoria
