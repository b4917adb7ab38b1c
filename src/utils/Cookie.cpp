/*
 * Keeps the settings and the last login in a local store, and the password digest in a credential
 * store of the same name. The constructor judges the data folder once, and that verdict governs
 * the account from then on: when it is refused, credentials_ stays empty and the account setters
 * do nothing. Getters read the store's data through FieldReader, so a value of the wrong kind
 * gives a plain result instead of an error. Setters other than the password's go through put(),
 * which also writes out.
 */
#include "utils/Cookie.h"

#include "Global.h"
#include "platform/core/SingletonSlot.h"
#include "platform/core/Trace.h"
#include "platform/storage/DataDirectory.h"
#include "utils/FieldReader.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace kestoria {

namespace {

// These keys stand in the saved data; after changing one, the value stored under the old key is no
// longer found.
constexpr std::string_view SOUND = "sound";
constexpr std::string_view MUSIC = "music";
constexpr std::string_view USER_NAME = "userName";
constexpr std::string_view PASSWORD = "password";
constexpr std::string_view AUTO_LOGIN = "autoLogin";
constexpr std::string_view FUN_SCREEN = "funScreen";
constexpr std::string_view SERVER_CODE = "serverCode";

struct Default {
    std::string_view key;
    platform::Value value;
};

// Written into the data when the stored value is absent; the password's absence reads as "" and
// the server record has no default.
const Default DEFAULTS[] = {
    {SOUND, 1},
    {MUSIC, 0.5},
    {USER_NAME, ""},
    {AUTO_LOGIN, false},
    {FUN_SCREEN, false},
};

platform::SingletonSlot<Cookie> slot;

// The keys must match those that fromRecord() reads, or the field comes back empty.
platform::Value toRecord(const ServerInfo& s) {
    return platform::Value::object({{"code", s.code},
                                    {"name", s.name},
                                    {"host", s.host},
                                    {"port", s.port},
                                    {"type", s.type},
                                    {"islastsignin", s.islastsignin}});
}

// Only a value that is no object gives none. A record lacking some fields still gives a
// ServerInfo, with "", 0 or false in their place.
std::optional<ServerInfo> fromRecord(const platform::Value& v) {
    if (!v.isObject()) return std::nullopt;
    return ServerInfo{FieldReader::text(v["code"]),  FieldReader::text(v["name"]),
                      FieldReader::text(v["host"]),  FieldReader::text(v["port"]),
                      FieldReader::int32(v["type"]), FieldReader::isTrue(v["islastsignin"])};
}

// Whether the data folder may hold the account; says why not when it may not.
bool folderKeepsAccount() {
    // Created before the check, so that there is a folder whose mode can be judged.
    platform::DataDirectory::create();
    const auto mode = platform::DataDirectory::writableByOthers();
    if (!mode) return true;
    // Room for seven octal digits and the terminator; a mode of 511 is written as "0777".
    char octal[8];
    std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(*mode));
    platform::Trace::warn("kestoria: the data folder " + platform::DataDirectory::path().string() + " has mode " + octal +
                          " (others may write in it): no account is read or kept there");
    return false;
}

}  // namespace

Cookie& Cookie::getInstance() {
    // The constructor is private, so std::make_unique could not call it; the lambda, being inside
    // a member, can.
    return slot.get(
        [] { return std::unique_ptr<Cookie>(new Cookie(std::string(Global::GameCode) + "_" + Global::Version)); });
}

void Cookie::del() { slot.reset(); }

Cookie::Cookie(const std::string& storeName) : accountKept_(folderKeepsAccount()), store_(storeName) {
    platform::Value data = store_.data();
    if (accountKept_) {
        credentials_.emplace(storeName);
    } else {
        // The getters do not look at accountKept_, so values already in the store must go here, or
        // userName() and serverCode() would still return them.
        data.remove(USER_NAME);
        data.remove(SERVER_CODE);
    }
    for (const auto& d : DEFAULTS) {
        // Only an absent value is filled in. A stored 0 or false is not null and stays, so music
        // turned down to 0 does not return to 0.5.
        if (data[d.key].isNull()) data.set(d.key, d.value);
    }
}

double Cookie::sound() const { return FieldReader::number(get(SOUND)); }
void Cookie::setSound(double value) { put(SOUND, value); }

double Cookie::music() const { return FieldReader::number(get(MUSIC)); }
void Cookie::setMusic(double value) { put(MUSIC, value); }

bool Cookie::funScreen1() const { return FieldReader::isTrue(get(FUN_SCREEN)); }
void Cookie::setFunScreen(bool value) { put(FUN_SCREEN, value); }

bool Cookie::autoLogin() const { return FieldReader::isTrue(get(AUTO_LOGIN)); }
void Cookie::setAutoLogin(bool value) { put(AUTO_LOGIN, value); }

std::string Cookie::userName() const { return FieldReader::text(get(USER_NAME)); }
void Cookie::setUserName(const std::optional<std::string>& name) {
    // No name becomes a null value, which put() takes as a removal.
    if (accountKept_) put(USER_NAME, name ? platform::Value(*name) : platform::Value());
}

std::string Cookie::password() const {
    return credentials_ ? credentials_->get(PASSWORD).value_or("") : std::string();
}
void Cookie::setPassword(const std::optional<std::string>& digest) {
    if (!credentials_) return;
    if (digest) {
        credentials_->set(PASSWORD, *digest);
        return;
    }
    // The digest is removed first, then the leftovers of interrupted saves in both stores, which
    // could otherwise outlast the logout.
    credentials_->remove(PASSWORD);
    credentials_->removeTemporaries();
    store_.removeTemporaries();
}

std::optional<ServerInfo> Cookie::serverCode() const { return fromRecord(get(SERVER_CODE)); }
void Cookie::setServerCode(const std::optional<ServerInfo>& server) {
    if (accountKept_) put(SERVER_CODE, server ? toRecord(*server) : platform::Value());
}

// Three separate saves, each by its own setter; where the account is not kept, all three do
// nothing.
void Cookie::rememberLogin() {
    setUserName(Global::USER_NAME);
    setPassword(Global::USER_PASS);
    setServerCode(Global::SEVER_INFO);
}

void Cookie::flush() { store_.flush(); }

void Cookie::put(std::string_view key, platform::Value value) {
    // The copy shares its contents with the store, so changes made through it are what flush()
    // writes out.
    platform::Value data = store_.data();
    if (value.isNull()) {
        data.remove(key);
    } else {
        data.set(key, std::move(value));
    }
    flush();
}

}  // namespace kestoria
