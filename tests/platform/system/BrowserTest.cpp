#include "platform/system/Browser.h"

#include "platform/system/NativeWebView.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

using platform::Browser;

namespace {

// Puts a stand-in xdg-open first on the PATH: it writes its argument count and arguments, one a
// line, to a file beside it, so no browser starts and the argument vector can be checked.
class BrowserTest : public testsupport::ManualClockTest {
protected:
    BrowserTest() {
        folder.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
        ::chmod((folder.path() / "bin/xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        const std::string withStandIn = (folder.path() / "bin").string() + ":" + (path ? path : "/usr/bin:/bin");
        env.set("PATH", withStandIn.c_str());
    }

    // Waits for the stand-in to exit and gives what it wrote.
    std::string argumentsWritten() {
        int status = 0;
        EXPECT_GT(::waitpid(-1, &status, 0), 0);
        return folder.read("bin/xdg-open.args");
    }
    static bool anyChildStarted() { return ::waitpid(-1, nullptr, WNOHANG) != -1; }

    testsupport::TempFolder folder;
    testsupport::EnvironmentOverride env;
};

}  // namespace

TEST_F(BrowserTest, StartsXdgOpenWithTheAddressAsItsOneArgumentNeverThroughAShell) {
    const std::string url = "https://pay.example/Recharge.aspx?code=s1&name=a b;$(touch x)`id`";
    ASSERT_TRUE(Browser::open(url));
    EXPECT_EQ(argumentsWritten(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "x"));
    EXPECT_EQ(Browser::opened(), std::vector<std::string>{url});
}

TEST_F(BrowserTest, RefusesEveryAddressThatIsNotHttpOrHttps) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/file", "mailto:a@b.c", "",
                            "-http://x", "http:/one-slash", "xdg-open"}) {
        EXPECT_FALSE(Browser::open(url)) << url;
    }
    EXPECT_FALSE(anyChildStarted());
    EXPECT_TRUE(Browser::opened().empty());
    ASSERT_TRUE(Browser::open("HTTP://EXAMPLE.COM/"));  // the scheme in any case
    EXPECT_EQ(argumentsWritten(), "1\nHTTP://EXAMPLE.COM/\n");
}

TEST_F(BrowserTest, TheWebViewOpensItsPageInTheBrowserAndKeepsItsAddress) {
    platform::NativeWebView view;
    view.loadURL("https://forum.example/board");
    EXPECT_EQ(view.location(), "https://forum.example/board");
    EXPECT_EQ(argumentsWritten(), "1\nhttps://forum.example/board\n");
    view.loadURL("file:///etc/passwd");
    EXPECT_EQ(view.location(), "file:///etc/passwd");
    EXPECT_FALSE(anyChildStarted());
    EXPECT_EQ(Browser::opened(), std::vector<std::string>{"https://forum.example/board"});
}

TEST_F(BrowserTest, TheWebViewAttachesAndDetachesUntilDisposedAndThenLoadsNothing) {
    platform::NativeWebView view;
    EXPECT_FALSE(view.attached());
    view.attach();
    view.setViewPort({18, 112, 768, 450});
    EXPECT_TRUE(view.attached());
    view.detach();
    EXPECT_FALSE(view.attached());
    view.attach();
    view.dispose();
    EXPECT_FALSE(view.attached());
    view.attach();
    view.loadURL("https://forum.example/board");
    EXPECT_FALSE(view.attached());
    EXPECT_TRUE(view.location().empty());
    EXPECT_TRUE(Browser::opened().empty());
}
