#include "platform/storage/CredentialStore.h"

#include "platform/storage/DataDirectory.h"
#include "platform/storage/LocalStore.h"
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

TEST_F(CredentialStoreTest, OpeningNarrowsLooseModesToTheOwner) {
    CredentialStore("app").set("password", SECRET);
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((data / "app.credentials").c_str(), 0644), 0);

    CredentialStore reopened("app");
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(data / "app.credentials"), 0600u);
    EXPECT_EQ(reopened.get("password"), SECRET);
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
