#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace kestoria {

class BaseButton;
class InputText;
class InputTextGroup;
class SystemServerListView;
class TextButton;

// The account-login panel, which the quick-start panel lays over the start screen: account
// name and password in two native entries (made on the first arrival on the stage, emptied on
// each), Login, which puts the server chooser on top of the start screen, and Back. The
// chooser's callback logs in with the typed name and the password's MD5 hex digest; the panel
// then waits for that login's connection only:
//   chooser closed, a record -> login (not listening) -> EVENT_CONNECT_SERVER
//     a character: account stored, 200/24      none: the start screen in re-login mode
//   the wait ends at that reply, at a refused login, at the start of another login, at destroy()
class LogoutView : public BaseView {
public:
    static constexpr std::string_view SKIN = "system.LogoutViewMC";
    // Across the start screen, the chooser (laid out for the Account tab) stands centred.
    static constexpr double CHOOSER_X = 90;

    LogoutView();
    ~LogoutView() override;

    // The server chooser, made on first use with the panel's callback, then kept.
    [[nodiscard]] const std::shared_ptr<SystemServerListView>& serverListView();
    [[nodiscard]] InputText* account() const;
    [[nodiscard]] InputText* passWord() const;

    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void login();
    void back();
    void onServerChosen(int state);
    void armWait();
    void disarmWait();
    void onConnectServer();

    std::unique_ptr<TextButton> loginBut_;
    std::unique_ptr<BaseButton> backBtn_;
    std::unique_ptr<InputTextGroup> fields_;  // account, then password
    std::shared_ptr<SystemServerListView> serverListView_;
};

}  // namespace kestoria
