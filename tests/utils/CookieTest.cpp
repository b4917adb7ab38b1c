/*
 * Checks the saved settings and account against real files in a temporary folder: a plain JSON
 * file and a credentials file, both named after the game version. Code reaches the store through
 * one shared instance, which del() drops, so del() followed by getInstance() plays a restart of
 * the program. The folder and version have to be set before an instance opens, as they decide
 * which files it uses. The tests compare what the instance returns with what the files hold.
 */
#include "utils/Cookie.h"

#include "Global.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/LocalStore.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "support/TraceCapture.h"
#include "platform/core/Trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using kestoria::Cookie;
using kestoria::Global;
using kestoria::ServerInfo;
using platform::Value;

namespace {

// Long and distinctive, so a search of a file's text shows whether the digest got into it.
const std::string DIGEST = "5f4dcc3b5aa765d61d8327deb882cf99";
// The port is text while type is a number, a difference the restart test looks for in the stored
// record.
const ServerInfo SERVER{"S7", "Seventh", "127.0.0.1", "9007", 3, true};

class CookieTest : public testsupport::ManualClockTest {
protected:
    // Runs before a test first asks for the instance, which would otherwise open its store
    // elsewhere.
    CookieTest() {
        platform::DataDirectory::setPath(folder.path() / "data");
        Global::Version = "1.2.0";
    }

    // What a later run finds: the store opened again from its files.
    static Cookie& reopened() {
        // Drops the instance but not the saved data, so the values read next have to come from the
        // files.
        Cookie::del();
        return Cookie::getInstance();
    }

    // The plain store's file of this version, as another reader sees it.
    static Value storedData() { return platform::LocalStore("KV_EN_1.2.0").data(); }

    testsupport::TempFolder folder;
};

// A missing server is nullopt, whereas a missing user name or password reads as empty text.
void expectDefaults(const Cookie& c) {
    EXPECT_EQ(c.sound(), 1);
    EXPECT_EQ(c.music(), 0.5);
    EXPECT_EQ(c.userName(), "");
    EXPECT_EQ(c.password(), "");
    EXPECT_FALSE(c.autoLogin());
    EXPECT_FALSE(c.funScreen1());
    EXPECT_EQ(c.serverCode(), std::nullopt);
}

// `when` tells in a failure message which of several calls in a test went wrong.
void expectNoAccount(const Cookie& c, const char* when) {
    EXPECT_EQ(c.userName(), "") << when;
    EXPECT_EQ(c.password(), "") << when;
    EXPECT_EQ(c.serverCode(), std::nullopt) << when;
}

}  // namespace

TEST_F(CookieTest, AFreshStoreReadsTheDefaultsAndTheFirstWriteSavesThem) {
    Cookie& cookie = Cookie::getInstance();
    expectDefaults(cookie);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/KV_EN_1.2.0.json"));  // nothing written yet

    // Setting a single value has to save the defaults of the others along with it.
    cookie.setAutoLogin(true);
    const Value data = storedData();
    EXPECT_EQ(data["sound"], Value(1));
    EXPECT_EQ(data["music"], Value(0.5));
    EXPECT_EQ(data["userName"], Value(""));
    EXPECT_EQ(data["autoLogin"], Value(true));
    EXPECT_EQ(data["funScreen"], Value(false));
    // The server is absent, not stored as an empty value, and the password has no place in this
    // file.
    EXPECT_FALSE(data.has("serverCode"));
    EXPECT_FALSE(data.has("password"));
}

TEST_F(CookieTest, EveryValueComesBackWithItsTypeAfterARestart) {
    Cookie& cookie = Cookie::getInstance();
    cookie.setSound(0.25);
    cookie.setMusic(0.75);
    cookie.setUserName("ann");
    cookie.setPassword(DIGEST);
    cookie.setAutoLogin(true);
    cookie.setFunScreen(true);
    cookie.setServerCode(SERVER);

    const Cookie& again = reopened();
    EXPECT_EQ(again.sound(), 0.25);
    EXPECT_EQ(again.music(), 0.75);
    EXPECT_EQ(again.userName(), "ann");
    EXPECT_EQ(again.password(), DIGEST);
    EXPECT_TRUE(again.autoLogin());
    EXPECT_TRUE(again.funScreen1());
    EXPECT_EQ(again.serverCode(), SERVER);

    // The record on disk keeps all six fields typed: type a whole number, islastsignin a Boolean.
    const Value record = storedData()["serverCode"];
    ASSERT_TRUE(record.isObject());
    EXPECT_EQ(record.size(), 6u);
    EXPECT_EQ(record["type"].type(), Value::Type::Int);
    EXPECT_EQ(record["type"], Value(3));
    EXPECT_EQ(record["islastsignin"].type(), Value::Type::Boolean);
    EXPECT_EQ(record["port"], Value("9007"));
}

// Zero is a value like any other here: taking it for "not set" would bring back 0.5 for the music
// and 1 for the sound.
TEST_F(CookieTest, StoredZeroAndFalseAreKeptOnlyAbsentValuesTakeDefaults) {
    Cookie::getInstance().setMusic(0);
    Cookie::getInstance().setSound(0);
    EXPECT_EQ(reopened().music(), 0);
    EXPECT_EQ(Cookie::getInstance().sound(), 0);
}

TEST_F(CookieTest, LogoutClearsTheAccountInThisRunAndTheNextAndRemovesTheCredential) {
    Cookie::getInstance().setUserName("ann");
    Cookie::getInstance().setPassword(DIGEST);
    Cookie::getInstance().setServerCode(SERVER);

    // The account window's logout.
    Cookie::del();
    // These calls reach a newly opened instance, since del() dropped the one before; nullopt
    // clears a value.
    Cookie::getInstance().setPassword(std::nullopt);
    Cookie::getInstance().setUserName(std::nullopt);
    Cookie::getInstance().setServerCode(std::nullopt);

    expectNoAccount(Cookie::getInstance(), "this run");
    expectNoAccount(reopened(), "after a restart");
    // Asks the credential store itself, because the getter's "" cannot tell a removed password
    // from an empty one.
    EXPECT_EQ(platform::CredentialStore("KV_EN_1.2.0").get("password"), std::nullopt);
    EXPECT_FALSE(storedData().has("serverCode"));
}

TEST_F(CookieTest, AnotherVersionOpensAnEmptyStoreOfItsOwn) {
    Cookie::getInstance().setUserName("ann");
    Cookie::getInstance().setPassword(DIGEST);
    Cookie::getInstance().setServerCode(SERVER);
    Cookie::getInstance().setMusic(0);
    Cookie::del();

    // Changed while no instance is open, so the next getInstance() opens the store of the new
    // version.
    Global::Version = "1.3.0";
    expectDefaults(Cookie::getInstance());
    // Opening writes no file, so a value is set, here equal to its default, to make the new store
    // appear on disk.
    Cookie::getInstance().setSound(1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data/KV_EN_1.3.0.json"));
    // storedData() names version 1.2.0 whatever Global::Version says, so this still reads the old
    // store.
    EXPECT_EQ(storedData()["userName"], Value("ann"));  // the old version's store is left as it was
}

TEST_F(CookieTest, ThePasswordDigestIsKeptOnlyInTheCredentialsFile) {
    Cookie::getInstance().setUserName("ann");
    Cookie::getInstance().setPassword(DIGEST);
    Cookie::getInstance().setServerCode(SERVER);
    // The files are read as raw text next, so everything pending has to be on disk.
    Cookie::getInstance().flush();

    const std::string plain = folder.read("data/KV_EN_1.2.0.json");
    EXPECT_NE(plain.find("\"ann\""), std::string::npos);
    EXPECT_EQ(plain.find(DIGEST), std::string::npos);
    EXPECT_EQ(plain.find("password"), std::string::npos);
    EXPECT_NE(folder.read("data/KV_EN_1.2.0.credentials").find(DIGEST), std::string::npos);
}

TEST_F(CookieTest, AFailedWriteIsIgnoredAndTheValueStaysForTheRun) {
    folder.write("blocked", "a file where the data folder would go");
    // A path below a regular file cannot be created, so every save in this test fails.
    platform::DataDirectory::setPath(folder.path() / "blocked" / "data");
    Cookie& cookie = Cookie::getInstance();
    cookie.setUserName("ann");
    cookie.setPassword(DIGEST);
    cookie.flush();
    EXPECT_EQ(cookie.userName(), "ann");
    EXPECT_EQ(cookie.password(), DIGEST);
    // Nothing reached the disk, which shows that the values above came from memory.
    EXPECT_EQ(reopened().userName(), "");
}

// A save killed between writing its temporary file and the rename leaves that file behind with
// what it held, the digest among it. The next opening removes those of the store's own two files
// and nothing else; a logout removes those a save of this run left.
TEST_F(CookieTest, UnfinishedSavesOfTheStoreAreRemovedOnOpeningAndOnLogout) {
    Cookie::getInstance().setPassword(DIGEST);
    // Closes the store, so that the leftovers written below are already there when it opens again.
    Cookie::del();
    const std::string stale[] = {"data/KV_EN_1.2.0.credentials.tmp-a1B2c3", "data/KV_EN_1.2.0.json.tmp-Zz9Yy8"};
    // Near misses of the names above, whose suffix is six letters or digits: one character short,
    // one too many, another version, a file of another name, and a dot within the suffix.
    const std::string kept[] = {"data/KV_EN_1.2.0.credentials.tmp-a1B2c", "data/KV_EN_1.2.0.credentials.tmp-a1B2c3d",
                                "data/KV_EN_1.3.0.credentials.tmp-a1B2c3", "data/notes.tmp-a1B2c3",
                                "data/KV_EN_1.2.0.json.tmp-a1.2c3"};
    for (const auto& name : stale) folder.write(name, "{\"password\":\"" + DIGEST + "\"}");
    for (const auto& name : kept) folder.write(name, "someone else's");

    // The real credentials file has to outlive the removal of its leftovers.
    EXPECT_EQ(Cookie::getInstance().password(), DIGEST);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;

    // Put back while the store is open, so only the logout below can remove them; clearing the
    // password alone has to clean up after both files.
    for (const auto& name : stale) folder.write(name, "{\"password\":\"" + DIGEST + "\"}");
    Cookie::getInstance().setPassword(std::nullopt);
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(folder.path() / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder.path() / name)) << name;
}

// Another local user could put a server of their own into a store that others may write, and be
// sent the account and its digest: such a folder keeps the settings only, and says so once.
TEST_F(CookieTest, AFolderOthersMayWriteInIsNotTrustedWithTheAccount) {
    // Saved while the folder is still private, so that there is an account on disk to be refused
    // later.
    Cookie::getInstance().setUserName("ann");
    Cookie::getInstance().setPassword(DIGEST);
    Cookie::getInstance().setServerCode(SERVER);
    Cookie::del();
    const auto data = folder.path() / "data";
    std::filesystem::permissions(data, std::filesystem::perms::all);

    // Starts before the store is opened, since the opening itself writes the line.
    testsupport::TraceCapture trace;
    platform::Trace::setEnabled(false);  // the line is shown without diagnostics
    Cookie& cookie = Cookie::getInstance();
    // Comparing the whole list also proves that the line comes once and nothing else with it.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"kestoria: the data folder " + data.string() +
                                                       " has mode 0777 (others may write in it): no account is "
                                                       "read or kept there"}));
    expectNoAccount(cookie, "in an open folder");
    cookie.setUserName("bob");
    cookie.setPassword(DIGEST);
    cookie.setServerCode(SERVER);
    cookie.setMusic(0.25);
    // The account setters have no effect even in memory, while the music setting below still
    // works.
    expectNoAccount(cookie, "after setting one");
    EXPECT_EQ(cookie.music(), 0.25);

    // Back to 0700 before the stores are read directly; what they hold now was written while the
    // folder was open.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    const Value stored = storedData();
    // Saving the settings took the old server and user name out of the plain file, and "bob" never
    // got in.
    EXPECT_FALSE(stored.has("serverCode"));
    EXPECT_EQ(stored["userName"], Value(""));
    EXPECT_EQ(stored["music"], Value(0.25));
    EXPECT_EQ(platform::CredentialStore("KV_EN_1.2.0").get("password"), DIGEST) << "left as it was, unread";
}
