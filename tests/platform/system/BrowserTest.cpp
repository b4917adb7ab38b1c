#include "platform/system/Browser.h"

#include "platform/system/NativeWebView.h"
#include "support/EnvironmentOverride.h"
#include "support/ManualClock.h"
#include "support/StandInBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

using platform::Browser;

namespace {

// A stand-in xdg-open that writes its argument count and arguments, one a line, to a file
// beside it, so no browser starts and the argument vector can be checked.
class BrowserTest : public testsupport::ManualClockTest {
protected:
    // Waits for the stand-in to exit and gives what it wrote.
    std::string argumentsWritten() {
        int status = 0;
        EXPECT_GT(::waitpid(-1, &status, 0), 0);
        return browser.read("xdg-open.args");
    }
    static bool anyChildStarted() { return ::waitpid(-1, nullptr, WNOHANG) != -1; }

    testsupport::StandInBrowser browser{"printf '%s\\n' \"$#\" \"$@\" > \"$0.args\""};
};

}  // namespace

TEST_F(BrowserTest, StartsXdgOpenWithTheAddressAsItsOneArgumentNeverThroughAShell) {
    const std::string url = "https://pay.example/Recharge.aspx?code=s1&name=a b;$(touch x)`id`";
    ASSERT_TRUE(Browser::open(url));
    EXPECT_EQ(argumentsWritten(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(browser.folder() / "x"));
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

// The browser's exit status is read on the loop: a failure status or a signal is reported once,
// a clean exit is not; a browser that cannot be started at all reports through open() alone.
TEST_F(BrowserTest, AFailedExitIsReportedOnTheLoopAndACleanOneIsNot) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"exit 0", false}, {"exit 3", true}, {"kill -9 $$", true}};
    for (const auto& [body, fails] : cases) {
        browser.setBody(body);
        int reports = 0;
        ASSERT_TRUE(Browser::open("https://support.example/", [&reports] { ++reports; })) << body;
        EXPECT_EQ(Browser::awaited(), 1u) << body;
        ASSERT_TRUE(clock.runUntil([] { return Browser::awaited() == 0; })) << body;
        EXPECT_EQ(reports, fails ? 1 : 0) << body;
    }
    testsupport::EnvironmentOverride noBrowser;
    noBrowser.set("PATH", (browser.folder() / "none").c_str());
    bool reported = false;
    EXPECT_FALSE(Browser::open("https://support.example/", [&reported] { reported = true; }));
    clock.runPending();
    EXPECT_FALSE(reported);
    EXPECT_EQ(Browser::awaited(), 0u);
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
