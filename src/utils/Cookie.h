#pragma once

#include "models/ServerInfo.h"
#include "platform/core/Value.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/LocalStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// What the app remembers between runs: the account of the last login, its server and four
// settings, in the local store named Global::GameCode + "_" + Global::Version, so each app
// version starts from an empty store. The password digest is kept in the protected credentials
// of the same name, never in the plain store. Every setter writes out at once; a failed write is
// ignored and the value stays in memory. Setting nothing removes the value. Hold no reference
// across del(): the next getInstance() opens the store again.
// A data folder that others may write in is not trusted with the account: another user could put
// a server of their own in the store and be sent the account and its digest. There the account
// (name, digest, server) is neither read nor written, one line says why, and only the settings
// are kept.
class Cookie {
public:
    Cookie(const Cookie&) = delete;
    Cookie& operator=(const Cookie&) = delete;

    // The one instance, opened on first call (after start-up has set the version).
    static Cookie& getInstance();
    // Closes the store and drops the instance.
    static void del();

    [[nodiscard]] double sound() const;
    void setSound(double value);
    [[nodiscard]] double music() const;
    void setMusic(double value);
    [[nodiscard]] bool funScreen1() const;
    void setFunScreen(bool value);
    [[nodiscard]] bool autoLogin() const;
    void setAutoLogin(bool value);
    // The account name of the last successful login; "" when none is stored.
    [[nodiscard]] std::string userName() const;
    void setUserName(const std::optional<std::string>& name);
    // The MD5 hex digest of that account's password; "" while none is stored.
    [[nodiscard]] std::string password() const;
    // Setting none (a logout) also removes what saves cut short left of both files.
    void setPassword(const std::optional<std::string>& digest);
    // The whole server record of the last login.
    [[nodiscard]] std::optional<ServerInfo> serverCode() const;
    void setServerCode(const std::optional<ServerInfo>& server);
    // The account, its digest and the server record of the login under way (Global::USER_NAME,
    // USER_PASS and SEVER_INFO), stored as those of the last successful login.
    void rememberLogin();

    // Writes the store out; a failure is ignored.
    void flush();

private:
    explicit Cookie(const std::string& storeName);

    [[nodiscard]] platform::Value get(std::string_view key) const { return store_.data()[key]; }
    // Stores the value (null removes it) and writes out.
    void put(std::string_view key, platform::Value value);

    bool accountKept_;  // first: the stores are opened after the folder is judged
    platform::LocalStore store_;
    std::optional<platform::CredentialStore> credentials_;
};

}  // namespace kestoria
