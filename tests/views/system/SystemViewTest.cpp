/*
 * Covers the Support and Forum tabs of the system window and the poller that asks the ticket
 * service whether an answer is waiting. A test enters the city with a scripted feedback body, then
 * opens a tab or triggers a poll and reads the page address, the requests counted and the alert
 * raised. The two sides affect each other: a showing Support tab holds the polls back, and
 * accepting the alert opens Support on the page for viewing tickets. TicketController is shared by
 * the whole app, so what a test hooks into it has to be taken out again.
 */
#include "views/system/SystemView.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/system/Browser.h"
#include "platform/system/Md5.h"
#include "support/StandInBrowser.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "utils/ConfigUtils.h"
#include "utils/Language.h"
#include "utils/TicketController.h"
#include "utils/TicketFactory.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/system/AccountView.h"
#include "views/system/ForumView.h"
#include "views/system/SupportView.h"
#include "views/system/WebView.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using kestoria::SupportView;
using kestoria::SystemView;
using kestoria::TicketController;
using testsupport::Scenario;

namespace {

constexpr std::string_view CHECK = "/ticket/feedback.php";

// The system window's Support and Forum tabs and the ticket poller, in the city of the demo
// account.
class SystemViewTest : public testsupport::AppFixture {
protected:
    // The body becomes the ticket service's reply to the polls; the rest of the demo stays as it
    // is.
    static Scenario withFeedback(const std::string& body) {
        Scenario s = testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json");
        s.web.ticketFeedback = body;
        return s;
    }
    static kestoria::ViewController& views() { return kestoria::ViewController::Instance(); }
    static SystemView* window() { return dynamic_cast<SystemView*>(views().levelThirdView().get()); }
    void enterCity(Scenario s) {
        start(std::move(s));
        app().login(server(), "demo", platform::Md5::hexDigest("oldpass1"));
        pump();
    }
    void open(int tab) {
        views().showSystemView(tab);
        pump();
    }
    // One poll of the head-up display's, answered.
    void poll() {
        TicketController::Instance().requestData();
        pump();
    }
    std::size_t checks() { return standins().web().count(CHECK); }
    // Null when another tab is showing, so the tests assert it before use. The window itself must
    // exist, as it is not checked here.
    [[nodiscard]] std::shared_ptr<kestoria::WebView> supportPage() const {
        auto* support = dynamic_cast<SupportView*>(window()->currentView().get());
        return support ? support->webView() : nullptr;
    }
    void tapTab(std::size_t index) { ui.tap(*window()->tabBar()->tabs().at(index)); }
    static std::string text(std::string_view id) { return kestoria::Language::getLanguage(id); }
};

}  // namespace

TEST_F(SystemViewTest, FromTheMenuSupportShowsTheSubmitPageForTheCurrentLogin) {
    enterCity(withFeedback("0"));
    open(1);
    const auto page = supportPage();
    ASSERT_TRUE(page);
    const auto& pages = kestoria::TicketFactory::instance();
    // The submit page is addressed to the login of the moment: server code, player name, version
    // and language. The order of the parameters counts, since the whole address is compared as one
    // string.
    const std::string expected = pages.TICKET_SEND_URL + "?product_id=com.varnisk.runefolly&server=" + server().code +
                                 "&player_id=demo&ver=" + kestoria::Global::Version + "&lang=EN";
    EXPECT_EQ(page->webView().location(), expected);
    EXPECT_EQ(opened(), (Lines{expected}));  // handed to the browser once
    EXPECT_TRUE(page->webView().attached());
    EXPECT_EQ(page->webView().viewPort(), kestoria::WebView::VIEWPORT);

    // A page that is no ticket page shows the forum.
    EXPECT_EQ(pages.getFullURL("https://elsewhere.example/"), kestoria::ConfigUtils::getText("BBS_URL"));
    EXPECT_EQ(pages.getFullURL(std::nullopt), kestoria::ConfigUtils::getText("BBS_URL"));
}

// Support and Forum hand their page to the system browser; the tab says so, shows the address
// and opens it again on a tap. A browser that cannot start, or exits with a failure, is told on
// the tab; one that opens the page is not.
struct BrowserCase {
    std::string name;
    std::optional<std::string> browser;  // the stand-in xdg-open's body; none on the PATH
    bool told;
};
std::ostream& operator<<(std::ostream& out, const BrowserCase& c) { return out << c.name; }
class WebPageTest : public SystemViewTest, public ::testing::WithParamInterface<BrowserCase> {};

TEST_P(WebPageTest, SupportAndForumSayThePageOpensInTheBrowserAndTellWhenItCannot) {
    const BrowserCase& c = GetParam();
    std::optional<testsupport::StandInBrowser> browser;
    if (c.browser) browser.emplace(*c.browser);
    enterCity(withFeedback("0"));
    open(1);
    for (const int tab : {1, 2}) {
        if (tab == 2) {
            tapTab(2);
            // Support gives way only after a second, so the Forum is not the current view until
            // the clock has moved.
            advance(1000);
        }
        const auto* forum = dynamic_cast<kestoria::ForumView*>(window()->currentView().get());
        // A view of the wrong class gives a null page, and the assertion below then reports the
        // tab.
        const auto page = tab == 1 ? supportPage() : forum ? forum->webView() : nullptr;
        ASSERT_TRUE(page) << tab;
        const std::string address = page->webView().location();
        // Whether the browser failed is known only once its process has ended. Reading the failure
        // line before that could miss a failure.
        ASSERT_TRUE(clock.runUntil([] { return platform::Browser::awaited() == 0; }));
        EXPECT_EQ(ui.textOf(*page->dis("pageTxt")), text("2012,06090"));
        EXPECT_EQ(ui.textOf(*page->dis("addressTxt")), address);
        const auto failure = page->dis("failTxt");
        EXPECT_EQ(failure->visible(), c.told) << tab;
        if (c.told) {
            EXPECT_EQ(ui.textOf(*failure), text("2012,06092"));
        }
        // Showing the tab has already opened the page once, so the tap is measured against the
        // count up to now.
        const auto before = opened().size();
        ui.tap(*page->dis("openBtn"));
        ASSERT_EQ(opened().size(), before + 1);
        EXPECT_EQ(opened().back(), address);
        ASSERT_TRUE(clock.runUntil([] { return platform::Browser::awaited() == 0; }));
        // The second attempt has to come to the same result: the failure line stays up if the
        // browser failed again, and a page that opened does not bring it up.
        EXPECT_EQ(failure->visible(), c.told) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Browsers, WebPageTest,
                         ::testing::Values(BrowserCase{"NoBrowser", std::nullopt, true},
                                           BrowserCase{"ABrowserThatFails", "exit 1", true},
                                           BrowserCase{"ABrowserThatOpensIt", "exit 0", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SystemViewTest, NoCheckIsSentWhileSupportShowsAndTheChecksResumeAfterTheWindowCloses) {
    enterCity(withFeedback("0"));
    poll();
    const std::size_t before = checks();
    // Entering the city may have polled already, so the count is a lower bound here and the later
    // checks compare with it.
    EXPECT_GE(before, 1u);
    open(1);
    poll();
    // The poll was requested as before, but with Support showing it must end without a request.
    EXPECT_EQ(checks(), before);
    ui.tap(*window()->dis("close_btn"));
    // Read after the close button: the closed window is still the third-level view with Support as
    // its current view, but its page must be detached. That is what lets the next poll through.
    EXPECT_FALSE(supportPage()->webView().attached());
    poll();
    EXPECT_EQ(checks(), before + 1);
}

struct FeedbackCase {
    // The reply exactly as the service sends it, blanks included.
    std::string body;
    bool waits;
};
std::ostream& operator<<(std::ostream& out, const FeedbackCase& c) { return out << '"' << c.body << '"'; }

class TicketFeedbackTest : public SystemViewTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(TicketFeedbackTest, AnAnswerWaitsOnlyWhenTheBodyReadsAsOne) {
    enterCity(withFeedback(GetParam().body));
    int called = 0;
    // Adds up the signals, so a total of 1 means one call with the signal 1. A call with 0 would
    // not show in it.
    TicketController::Instance().callBack = [&called](int signal) { called += signal; };
    poll();
    // The callback holds a reference to a local variable while the controller outlives the test,
    // so it must be removed before the function returns.
    TicketController::Instance().callBack = nullptr;
    EXPECT_EQ(called, GetParam().waits ? 1 : 0);
    if (GetParam().waits) {
        EXPECT_EQ(alert(), text("2012,23012"));
    } else {
        EXPECT_FALSE(alert());
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, TicketFeedbackTest,
                         ::testing::Values(FeedbackCase{"0", false}, FeedbackCase{"", false},
                                           FeedbackCase{" 1 ", true}, FeedbackCase{"1", true}));

TEST_F(SystemViewTest, YesOnTheAnswerAlertOpensSupportOnTheViewPage) {
    enterCity(withFeedback("1"));
    poll();
    ASSERT_TRUE(alert());
    ui.tap(*kestoria::AlertController::Instance()->okButton()->skin());
    pump();
    ASSERT_TRUE(window());
    // Index 1 is Support, so the alert opens the window on that tab rather than on the first.
    EXPECT_EQ(window()->tabBar()->selectedIndex(), 1);
    const auto page = supportPage();
    ASSERT_TRUE(page);
    const std::string location = page->webView().location();
    // With the position 0, rfind matches at the start alone, so this asks whether the address
    // begins with the view page's.
    EXPECT_EQ(location.rfind(kestoria::TicketFactory::instance().TICKET_GET_URL + "?", 0), 0u);
    // The view page takes no language, unlike the submit page, whose address ends in one.
    EXPECT_EQ(location.find("&lang="), std::string::npos);
    EXPECT_NE(location.find("&player_id=demo"), std::string::npos);
    // URL belongs to the class and not to a view, so it outlives the window. It must be empty
    // again by now, or it could carry the view page over to a later opening.
    EXPECT_FALSE(SupportView::URL);

    // The alert comes back at the next poll that still finds the answer.
    ui.tap(*window()->dis("close_btn"));
    poll();
    EXPECT_TRUE(alert());
}

TEST_F(SystemViewTest, LeavingSupportTakesASecondAndClosingTheWindowDropsTheChange) {
    enterCity(withFeedback("0"));
    open(1);
    tapTab(2);
    EXPECT_TRUE(dynamic_cast<SupportView*>(window()->currentView().get()));
    // 900 ms is still short of the wait; the 100 ms that follow complete the second.
    advance(900);
    EXPECT_TRUE(dynamic_cast<SupportView*>(window()->currentView().get()));
    advance(100);
    auto* forum = dynamic_cast<kestoria::ForumView*>(window()->currentView().get());
    ASSERT_TRUE(forum);
    EXPECT_TRUE(forum->webView()->webView().attached());
    EXPECT_EQ(forum->webView()->webView().location(), kestoria::ConfigUtils::getText("BBS_URL"));

    // Back on Support, then away and closed within the second: nothing opens behind it.
    tapTab(1);
    // Going from Forum to Support needs no wait: the forum's page is already detached without the
    // clock having moved.
    EXPECT_FALSE(forum->webView()->webView().attached());
    tapTab(0);
    // The change away from Support is now waiting for its second, and the window is closed before
    // it has run out.
    EXPECT_TRUE(window()->changePending());
    ui.tap(*window()->dis("close_btn"));
    // Twice the wait, so a change that had survived the closing would have happened by now.
    advance(2000);
    EXPECT_FALSE(window()->changePending());
    EXPECT_TRUE(dynamic_cast<SupportView*>(window()->currentView().get()));
}

TEST_F(SystemViewTest, TheCheckAsksAboutTheLoginOfTheMomentOfEachPoll) {
    enterCity(withFeedback("0"));
    poll();
    // Changes the name without a new login. A poller that had kept the name from entering the city
    // would ask about "demo" again.
    kestoria::Global::USER_NAME = "Bound01";
    poll();
    const auto all = standins().web().requests();
    std::vector<std::string> players;
    for (const auto& r : all) {
        if (r.path == CHECK) players.push_back(r.param("player_id"));
    }
    // Guards the subtraction below, which would wrap around on an unsigned size of less than two.
    // The last two requests are read because earlier polls may have been counted too.
    ASSERT_GE(players.size(), 2u);
    EXPECT_EQ(players[players.size() - 2], "demo");
    EXPECT_EQ(players.back(), "Bound01");
}
