#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class WebRequest;
}

namespace kestoria {

class CreateStep1;
class GameApp;

// The start screen, the level-one view of the login. It opens one of three ways:
//   automatic (the default)     its own start: the version check, the server list, the login
//                               with the stored account
//   re-login                    at once on its character-creation panel, for an account that
//                               has no character on the chosen server; no web request
//   without the automatic login at once on its panel in first-start mode, for a new guest
//                               account: where the app comes back after a login it could not end
// The automatic start, one web request at a time on the one loader:
//   version check --below min: must-update alert (stop) | below max: optional alert (OK: stop)
//     --> server list --> stored account ? login with it : quick-start panel
// A failed request shows its tip and stops there. destroy() drops the loader, so a reply that
// comes later changes nothing, and takes down the loading overlay of a request left unfinished.
class LoginMainView : public BaseView {
public:
    // The request under way, None between requests.
    enum class LoaderState { None, Version, ServerList };

    explicit LoginMainView(bool reLogin = false, bool autoLogin = true);
    ~LoginMainView() override;

    [[nodiscard]] bool isReLogin() const { return reLogin_; }
    [[nodiscard]] bool isAutoLogin() const { return autoLogin_; }
    // The two parts of the version reply; "" until it comes (the maximum also when it has none).
    [[nodiscard]] const std::string& minVersion() const { return minVersion_; }
    [[nodiscard]] const std::string& maxVersion() const { return maxVersion_; }
    [[nodiscard]] LoaderState loaderState() const { return loaderState_; }

    // The character-creation panel, made on first use with the screen's re-login flag and kept
    // until the screen is destroyed.
    [[nodiscard]] const std::shared_ptr<CreateStep1>& createView();

    void destroy() override;

private:
    void load(LoaderState state, const std::string& address);
    void loadVersion();
    void loadServerList();
    void onComplete();
    void onIOError();
    void onSecurityError();
    void checkVersion(std::string_view body);
    void takeServerList(std::string_view body);
    // Logs in with the stored account, or shows the quick-start panel when none is stored.
    void checkAccount(GameApp& app);
    static void openStorePage();
    static void hideOverlay();

    bool reLogin_;
    bool autoLogin_;
    std::string minVersion_;
    std::string maxVersion_;
    LoaderState loaderState_ = LoaderState::None;
    std::unique_ptr<platform::WebRequest> loader_;
    std::shared_ptr<CreateStep1> createView_;
};

}  // namespace kestoria
