#include "platform/storage/CredentialStore.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/LocalStore.h"
#include "platform/core/SingletonReset.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

using platform::CredentialStore;
using platform::DataDirectory;

namespace {

const std::string SECRET = "5f4dcc3b5aa765d61d8327deb882cf99";

class CredentialStoreTest : public testsupport::ManualClockTest {
protected:
    CredentialStoreTest() { DataDirectory::setPath(data); }

    static unsigned modeOf(const std::filesystem::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_mode & 07777;
    }

    testsupport::TempFolder folder;
    std::filesystem::path data = folder.path() / "data";
};

}  // namespace

TEST_F(CredentialStoreTest, KeepsItemsInAnOwnerOnlyFileApartFromThePlainStore) {
    {
        CredentialStore credentials("app_1.0");
        EXPECT_EQ(credentials.get("password"), std::nullopt);
        ASSERT_TRUE(credentials.set("password", SECRET));
        platform::LocalStore plain("app_1.0");
        plain.data().set("userName", "player");
        ASSERT_TRUE(plain.flush());
    }
    EXPECT_EQ(modeOf(data / "app_1.0.credentials"), 0600u);
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(folder.read("data/app_1.0.json").find(SECRET), std::string::npos);

    CredentialStore reopened("app_1.0");
    EXPECT_EQ(reopened.get("password"), SECRET);
    EXPECT_EQ(CredentialStore("other").get("password"), std::nullopt);  // per store name
    ASSERT_TRUE(reopened.remove("password"));
    EXPECT_TRUE(reopened.remove("password"));  // already gone
    EXPECT_EQ(CredentialStore("app_1.0").get("password"), std::nullopt);
    EXPECT_EQ(folder.read("data/app_1.0.credentials").find(SECRET), std::string::npos);
}

// The client's own folder is kept to the owner; a folder the user names is the user's, and only
// the file in it is narrowed.
TEST_F(CredentialStoreTest, OpeningNarrowsTheFileAndTheClientsOwnFolderButNotAFolderTheUserNamed) {
    CredentialStore("app").set("password", SECRET);
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((data / "app.credentials").c_str(), 0644), 0);
    CredentialStore reopened("app");
    EXPECT_EQ(modeOf(data / "app.credentials"), 0600u);
    EXPECT_EQ(reopened.get("password"), SECRET);
    EXPECT_TRUE(reopened.set("password", SECRET));
    EXPECT_EQ(modeOf(data), 0755u);  // named with --data-dir: its mode stays

    testsupport::EnvironmentOverride env;
    env.set("XDG_DATA_HOME", folder.path().c_str());
    platform::SingletonReset::resetAll();  // no folder named: the default one
    const auto own = folder.path() / "kestoria";
    CredentialStore("app").set("password", SECRET);
    EXPECT_EQ(modeOf(own), 0700u);  // made by the client
    ASSERT_EQ(::chmod(own.c_str(), 0750), 0);
    CredentialStore("app");
    EXPECT_EQ(modeOf(own), 0700u);
}

// A link, a FIFO or a device in place of a store file is never read, nor is its target re-moded:
// a link is moved aside (the link itself), anything else that is not a regular file is refused.
TEST_F(CredentialStoreTest, WhatIsNotARegularFileIsNeitherReadNorReModed) {
    CredentialStore("app").set("password", SECRET);  // makes the folder
    const auto elsewhere = folder.path() / "elsewhere.json";
    folder.write("elsewhere.json", "{\"password\": \"" + SECRET + "\"}");
    ASSERT_EQ(::chmod(elsewhere.c_str(), 0644), 0);
    std::filesystem::remove(data / "app.credentials");
    std::filesystem::create_symlink(elsewhere, data / "app.credentials");

    CredentialStore linked("app");
    EXPECT_EQ(linked.get("password"), std::nullopt);
    EXPECT_EQ(modeOf(elsewhere), 0644u);
    EXPECT_TRUE(std::filesystem::is_symlink(data / "app.credentials.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(data / "app.credentials")));
    ASSERT_TRUE(linked.set("password", "new"));
    EXPECT_EQ(folder.read("elsewhere.json"), "{\"password\": \"" + SECRET + "\"}");  // never written through
    EXPECT_EQ(modeOf(data / "app.credentials"), 0600u);

    const auto fifo = data / "app.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    platform::LocalStore refused("app");  // must not wait for a writer
    EXPECT_EQ(refused.data().size(), 0u);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));  // left where it is
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(CredentialStoreTest, NoCredentialReachesTheTrace) {
    testsupport::TraceCapture trace;

    CredentialStore("app").set("password", SECRET);
    folder.write("data/app.credentials", "{\"password\": \"" + SECRET);  // corrupt
    CredentialStore corrupt("app");
    EXPECT_EQ(corrupt.get("password"), std::nullopt);
    DataDirectory::setPath(folder.path() / "data" / "app.credentials.corrupt" / "below-a-file");
    EXPECT_FALSE(CredentialStore("app").set("password", SECRET));

    EXPECT_FALSE(trace.lines().empty());  // the failures were traced, without the item
    EXPECT_FALSE(trace.mentions(SECRET));
}
