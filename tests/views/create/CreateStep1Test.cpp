/*
 * Drives the quick-start panel through real taps and keys and checks what it sends to a scripted
 * game server and a web API. A good Enter runs a fixed chain: a guest account over the web, login
 * 200/23, name check 200/3, character creation 200/4, then entry with 200/24. Tests change one
 * link by altering the scenario before start(), because the scenario is handed over there. Work in
 * progress is moved on by pump() and advance(), so a test that needs the middle of the chain holds
 * back one of them. Later cases cut the chain off by refusal, another login or destruction and
 * check that no later request follows.
 */
#include "views/create/CreateStep1.h"

#include "Global.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/system/Md5.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/ScenarioFile.h"
#include "utils/Cookie.h"
#include "utils/Language.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/login/LogoutView.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using kestoria::CreateStep1;
using kestoria::Global;
using platform::Value;
using testsupport::AppFixture;
using testsupport::Scenario;

namespace {

const std::string GUEST = "guest1001";
const std::string GUEST_PASSWORD = "standin-guest";  // the demo scenario's new account
// Already in the form a login carries: tests expect it unchanged in 200/23, whereas GUEST_PASSWORD
// is expected there only as its MD5 digest.
const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The quick-start panel on the start screen of the whole app, against the stand-ins.
class CreateStep1Test : public AppFixture {
protected:
    // The demo scenario, with rules that answer before its own.
    static Scenario demo() { return testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json"); }
    // The rule that on() adds last is rotated to the front, so rules A, B, new become new, A, B
    // and the new one is tried before the demo's. The reference is taken after the rotation, since
    // the last slot then holds B. Chain onto it at once: adding another rule can move the
    // elements.
    static testsupport::ScriptRule& first(Scenario& s, std::uint16_t c1, std::uint16_t c2) {
        s.game.on(c1, c2);
        std::rotate(s.game.rules.begin(), s.game.rules.end() - 1, s.game.rules.end());
        return s.game.rules.front();
    }

    // The start screen's panel, on the screen, with a server list to log in on.
    std::shared_ptr<CreateStep1> panel() {
        // Null when another screen is at the first level, so callers assert the result before
        // using it.
        auto* start = dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get());
        if (!start) return nullptr;
        auto& world = kestoria::ModelLocator::Instance().systerProxy();
        // A list that already has servers is kept; only a missing or empty one is replaced by the
        // single test server.
        if (!world.severListData() || world.severListData()->empty()) world.setSeverListData({server()});
        const auto& made = start->createView();
        // Added only when it is not on the start screen yet, so calling this again leaves the
        // display order alone.
        if (made->parent() != start) start->addChild(made);
        return made;
    }
    static kestoria::ViewController& views() { return kestoria::ViewController::Instance(); }
    static platform::TextField& field(const CreateStep1& p) { return *p.dis<platform::TextField>("text_nickname"); }
    // Empties the nickname field, then taps it and types, as the player would.
    void type(const CreateStep1& p, const std::string& text) {
        // The same field serves several attempts in one test; without emptying it the new keys
        // would join the name left by the last attempt.
        field(p).setText("");
        ui.tap(field(p));
        ui.typeKeys(text);
    }
    // Hides the fixture's own enter(), which takes a scenario. The pump lets the whole chain of
    // replies run, so tests that look at the state before the guest reply tap okBtn themselves.
    void enter(const CreateStep1& p, const std::string& name) {
        type(p, name);
        ui.tap(*p.dis("okBtn"));
        pump();
    }
    // The fields of each matching packet in the order of sending, so index 1 is the second
    // attempt. Empty when nothing matched, which is why tests assert the size before indexing.
    [[nodiscard]] std::vector<Value> sent(std::uint32_t c1, std::uint32_t c2) const {
        std::vector<Value> fields;
        for (const auto& p : packets()) {
            if (p.is(c1, c2)) fields.push_back(p.fields);
        }
        return fields;
    }
    [[nodiscard]] std::size_t guestRequests() { return standins().web().count("GetNewAccount"); }
    [[nodiscard]] bool overlayUp() const { return views().loaderDataView()->parent() != nullptr; }
    static std::string text(std::string_view id) { return kestoria::Language::getLanguage(id); }
    // Lets 2100 ms of test time pass instead of tapping, so that the next attempt's message is
    // read on its own.
    void closeBox() { advance(2100); }
    // Every file the app wrote in its data folder, as one text.
    [[nodiscard]] std::string storedFiles() const {
        // Read as raw bytes whatever the file type, so a search of the result covers every regular
        // file, in subfolders too.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
};

}  // namespace

TEST_F(CreateStep1Test, QuickStartGetsAGuestAccountCreatesTheCharacterStoresTheAccountAndEntersTheCity) {
    start(demo());
    const auto p = panel();
    ASSERT_TRUE(p);
    // Drops what start-up sent, so the first four requests below belong to the panel.
    clear();
    enter(*p, "Alder");

    EXPECT_EQ(guestRequests(), 1u);
    EXPECT_FALSE(overlayUp());
    const std::string digest = platform::Md5::hexDigest(GUEST_PASSWORD);
    const auto lines = requests();
    // The range begin() to begin() + 4 is valid only with four entries, so this must stop the
    // test. More than four are allowed because entering the city goes on sending.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ((Lines(lines.begin(), lines.begin() + 4)), (Lines{"200/23", "200/3", "200/4", "200/24"}));
    ASSERT_EQ(sent(200, 23).size(), 1u);
    EXPECT_TRUE(Value::deepEquals(sent(200, 23)[0], Value::array({GUEST, digest, server().code})));
    EXPECT_TRUE(Value::deepEquals(sent(200, 3)[0], Value::array({"Alder"})));
    // No portrait was tapped: the first one.
    EXPECT_TRUE(Value::deepEquals(sent(200, 4)[0], Value::array({"Alder", "4012,0001", server().code})));

    auto& cookie = kestoria::Cookie::getInstance();
    EXPECT_EQ(cookie.userName(), GUEST);
    EXPECT_EQ(cookie.password(), digest);
    EXPECT_EQ(cookie.serverCode(), server());
    // The cookie keeps the digest, and the plain password must not reach the disk by any other
    // way.
    EXPECT_EQ(storedFiles().find(GUEST_PASSWORD), std::string::npos);

    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()));
    // The test's shared pointer keeps the object itself alive; the null display object is what
    // shows it was destroyed.
    EXPECT_EQ(p->dis(), nullptr);  // destroyed with the start screen
}

TEST_F(CreateStep1Test, PressingAPortraitSelectsItAloneAndTheCharacterWearsIt) {
    start(demo());
    const auto p = panel();
    ASSERT_TRUE(p);
    // Seats count from 1, and the visibility of a seat's "bg" child marks it as the selected one.
    const auto frame = [&](int seat) { return p->dis<platform::Sprite>("hero" + std::to_string(seat))->getChildByName("bg"); };
    EXPECT_TRUE(frame(1)->visible());
    ui.press(*p->dis("hero3"));
    ui.release();
    EXPECT_EQ(kestoria::ModelLocator::Instance().playerProxy().HeroFace, "4012,0003");
    EXPECT_FALSE(frame(1)->visible());
    EXPECT_TRUE(frame(3)->visible());
    EXPECT_NE(p->dis<platform::Sprite>("hero3")->getChildByName("iconSeat"), nullptr);

    enter(*p, "Alder");
    ASSERT_EQ(sent(200, 4).size(), 1u);
    // The fields of 200/4 are name, portrait and server code, so index 1 is the portrait chosen
    // above.
    EXPECT_EQ(sent(200, 4)[0][1].toString(), "4012,0003");
}

TEST_F(CreateStep1Test, ATakenNameShowsTheServersTextAndTheNextEnterAsksForAnotherGuestAccount) {
    Scenario s = demo();
    // No times(1) here, so the rule is not spent on the first name; the second attempt is judged
    // only by what it sends.
    first(s, 200, 3).send(200, 3, {false, "That name is taken."});
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    enter(*p, "Alder");
    EXPECT_EQ(box(), "That name is taken.");
    EXPECT_TRUE(sent(200, 4).empty());
    EXPECT_TRUE(dynamic_cast<kestoria::LoginMainView*>(views().levelFirstView().get()));
    closeBox();

    enter(*p, "Birch");
    // The account fetched for the first try is not reused: two Enters make two guest requests and
    // two logins.
    EXPECT_EQ(guestRequests(), 2u);
    EXPECT_EQ(sent(200, 23).size(), 2u);
    ASSERT_EQ(sent(200, 3).size(), 2u);
    EXPECT_EQ(sent(200, 3)[1][0].toString(), "Birch");
}

namespace {

// One web reply, the account held beforehand and the expected result. An empty optional is an
// expectation too: no message box, or no login sent.
struct GuestReplyCase {
    std::string reply;
    std::string held;  // the account already held, "" for none
    std::optional<std::string> box;
    std::optional<std::string> loggedInAs;
};

// GoogleTest finds this by the argument's namespace and uses it to name the failing case; without
// it the struct would be printed as raw bytes.
void PrintTo(const GuestReplyCase& c, std::ostream* os) { *os << '"' << c.reply << "\" held \"" << c.held << '"'; }

class GuestReplyTest : public CreateStep1Test, public testing::WithParamInterface<GuestReplyCase> {};

}  // namespace

// Without an account from the web API the panel goes on with the one already held, and stops
// when it holds none: it never logs in with an empty account.
TEST_P(GuestReplyTest, WithoutAGuestAccountThePanelLogsInWithTheHeldAccountOrStops) {
    const auto& c = GetParam();
    Scenario s = demo();
    s.web.newAccount = c.reply;
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    // Set after the panel is made and before Enter, so the fallback finds exactly this account.
    // With none held both values are empty, and a login must then not be sent.
    Global::USER_NAME = c.held;
    Global::USER_PASS = c.held.empty() ? "" : DIGEST;
    enter(*p, "Alder");
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(box(), c.box);
    const auto logins = sent(200, 23);
    if (c.loggedInAs) {
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_TRUE(Value::deepEquals(logins[0], Value::array({*c.loggedInAs, DIGEST, server().code})));
    } else {
        EXPECT_TRUE(logins.empty());
    }
}

// A reply starting with "0," carries a refusal text, which is shown even when the held account
// then logs in. "garbled" and "1,," yield no account, the second despite its leading 1, and give
// ACCOUNT_FAILED when nothing is held. With "demo" held, the garbled reply shows no box and the
// login simply goes on.
INSTANTIATE_TEST_SUITE_P(
    Replies, GuestReplyTest,
    testing::Values(
        GuestReplyCase{"0,No more guest accounts today.", "", "No more guest accounts today.", std::nullopt},
        GuestReplyCase{"0,No more guest accounts today.", "demo", "No more guest accounts today.", "demo"},
        GuestReplyCase{"garbled", "", std::string(CreateStep1::ACCOUNT_FAILED), std::nullopt},
        GuestReplyCase{"1,,", "", std::string(CreateStep1::ACCOUNT_FAILED), std::nullopt},
        GuestReplyCase{"garbled", "demo", std::nullopt, "demo"}));

TEST_F(CreateStep1Test, AFailedGuestRequestHidesTheOverlayAndShowsTheFailureAlone) {
    Scenario s = demo();
    s.web.newAccount.reset();  // answered 404
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    type(*p, "Alder");
    // Tapped without a pump, so the reply is still outstanding and the overlay can be seen; the
    // pump below delivers the failure.
    ui.tap(*p->dis("okBtn"));
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(ui.textOf(*views().loaderDataView()->dis("titelTxt")), text("2012,23043"));
    pump();
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(box(), std::string(CreateStep1::ACCOUNT_FAILED));
    EXPECT_TRUE(sent(200, 23).empty());
}

TEST_F(CreateStep1Test, InReLoginModeTheCharacterIsCreatedForTheAccountAlreadyLoggedIn) {
    start(demo());
    app().login(server(), "fresh", DIGEST);  // the demo server: no character for it
    pump();
    const auto p = panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->isReLogin());
    clear();
    enter(*p, "Alder");

    EXPECT_EQ(guestRequests(), 0u);
    const auto lines = requests();
    ASSERT_GE(lines.size(), 4u);
    // These come after clear(), so the leading 200/23 is a new login made by Enter with the
    // account already in use, not the one made above.
    EXPECT_EQ((Lines(lines.begin(), lines.begin() + 4)), (Lines{"200/23", "200/3", "200/4", "200/24"}));
    ASSERT_FALSE(sent(200, 23).empty());
    EXPECT_TRUE(Value::deepEquals(sent(200, 23).back(), Value::array({"fresh", DIGEST, server().code})));
    EXPECT_EQ(kestoria::Cookie::getInstance().userName(), "fresh");
    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()));
}

// Two limits work together. The field keeps 12 characters, so 13 letters lose the last. Enter
// measures width, where a Chinese character counts 2: six make 12 and pass, seven make 14, stay in
// the field and are refused. One letter is too short, two pass. Characters the field rejects never
// show, so the row of symbols leaves "x" and fails as too short, while three spaces leave nothing
// and get the other refusal.
TEST_F(CreateStep1Test, TheNicknameFieldAndEnterApplyTheNameRules) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* outcome;  // a language id of a refusal, or "" when the name passes
    };
    // A name that passes asks for a guest account, which fails here: its text tells it passed.
    const std::vector<Case> cases{
        {"ab", "ab", ""},
        {"a", "a", "2012,20013"},
        {"abcdefghijklm", "abcdefghijkl", ""},  // 12 kept
        {"一二三四五六", "一二三四五六", ""},      // length 12
        {"一二三四五六七", "一二三四五六七", "2012,20013"},
        {"ㄱㅏㅎ", "ㄱㅏㅎ", ""},                // compatibility jamo
        {"한국", "한국", ""},
        {"x:;=?@[]`'\"<>\\/", "x", "2012,20013"},
        {"ab\u202Ecd", "abcd", ""},            // a bidirectional override
        {"a\u200Bb\u3000", "ab", ""},          // zero-width and ideographic spaces
        {"   ", "", "2012,20012"},
    };
    Scenario s = demo();
    // With the web API failing, a name that passes never leads to a login, so the panel stays up
    // and one panel serves all the cases.
    s.web.newAccount.reset();
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    // A running total over all cases: it rises only for names that pass, so a request made for a
    // refused name fails the comparison.
    std::size_t requested = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(*p, c.typed);
        EXPECT_EQ(field(*p).text(), c.shown);
        const bool passes = std::string(c.outcome).empty();
        if (passes) ++requested;
        EXPECT_EQ(box(), passes ? std::string(CreateStep1::ACCOUNT_FAILED) : text(c.outcome));
        EXPECT_EQ(guestRequests(), requested);
        closeBox();
    }
}

TEST_F(CreateStep1Test, TextTheCodeSetsIsMeasuredWithItsSpacesAndReturnsLeftOut) {
    start(demo());
    const auto p = panel();
    ASSERT_TRUE(p);
    // setText puts in spaces and a return that typing would not leave. Of the four characters only
    // "a" counts, so the refusal is the one for length, not the one for an empty name.
    field(*p).setText(" a \r");
    ui.tap(*p->dis("okBtn"));
    EXPECT_EQ(box(), text("2012,20013"));
    EXPECT_EQ(guestRequests(), 0u);
}

// A login the panel started that the server refuses ends the panel's wait: the next login,
// started elsewhere, does not check or create this nickname.
TEST_F(CreateStep1Test, ARefusedLoginEndsTheWaitSoALaterLoginDoesNotGoOnWithTheName) {
    Scenario s = demo();
    // Limited to one answer for the guest account, so the later login with the same account is no
    // longer met by this refusal.
    first(s, 200, 23).when(0, GUEST).times(1).send(200, 23, {false, "The server is full."});
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    enter(*p, "Alder");
    EXPECT_EQ(alert(), "The server is full.");
    ASSERT_EQ(sent(200, 23).size(), 1u);

    // Same account and digest as the panel's own login, so only a wait left over in the panel
    // could make it send 200/3.
    app().login(server(), GUEST, platform::Md5::hexDigest(GUEST_PASSWORD), false);
    pump();
    EXPECT_EQ(sent(200, 23).size(), 2u);
    EXPECT_TRUE(sent(200, 3).empty());
    EXPECT_TRUE(sent(200, 4).empty());
}

// Nor does the link's own login after a reconnection, which starts no login of the player's.
TEST_F(CreateStep1Test, ARefusedLoginEndsTheWaitSoTheLinksNextLoginDoesNotGoOnWithTheName) {
    Scenario s = demo();
    // The refusal is followed by a closed connection, which makes the link reconnect and log in by
    // itself.
    first(s, 200, 23).when(0, GUEST).times(1).send(200, 23, {false, "The server is full."}).close();
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    enter(*p, "Alder");
    advance(30 * 1000);
    // At least two, because the number of logins within the 30 seconds does not matter here, only
    // that one came after the refusal.
    EXPECT_GE(sent(200, 23).size(), 2u);
    EXPECT_TRUE(sent(200, 3).empty());
}

TEST_F(CreateStep1Test, AnotherLoginStartedWhileThePanelWaitsEndsTheWait) {
    Scenario s = demo();
    // The answer to the panel's login is held back 1000 ms, which leaves time to start another
    // login while the panel waits.
    first(s, 200, 23).when(0, GUEST).times(1).wait(1000).send(200, 23, {true, "", false});
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    enter(*p, "Alder");
    ASSERT_EQ(sent(200, 23).size(), 1u);

    app().login(server(), "demo", DIGEST, false);
    pump();
    // Passes the 1000 ms mark, so the delayed answer has arrived too; a panel still waiting would
    // now send 200/3.
    advance(1500);
    EXPECT_EQ(sent(200, 23).size(), 2u);
    EXPECT_TRUE(sent(200, 3).empty());
}

TEST_F(CreateStep1Test, DestroyedBeforeTheGuestReplyThePanelHearsNothingMore) {
    start(demo());
    const auto p = panel();
    ASSERT_TRUE(p);
    type(*p, "Alder");
    ui.tap(*p->dis("okBtn"));
    ASSERT_TRUE(overlayUp());
    views().showLoginView(false, false);  // the start screen replaced: the panel destroyed
    // The guest reply is due only now, after the panel is gone: it must neither start a login nor
    // leave the overlay up.
    pump();
    EXPECT_FALSE(overlayUp());
    EXPECT_TRUE(sent(200, 23).empty());
}

TEST_F(CreateStep1Test, DestroyedWhileWaitingForTheConnectionThePanelChecksNoName) {
    Scenario s = demo();
    first(s, 200, 23).when(0, GUEST).times(1).wait(1000).send(200, 23, {true, "", false});
    start(std::move(s));
    const auto p = panel();
    ASSERT_TRUE(p);
    enter(*p, "Alder");
    ASSERT_EQ(sent(200, 23).size(), 1u);
    p->destroy();
    // Goes past the delayed login answer, so the check covers the moment at which a living panel
    // would go on to the name.
    advance(1500);
    EXPECT_TRUE(sent(200, 3).empty());
}

TEST_F(CreateStep1Test, LoginOpensTheAccountPanelOnTopOfTheStartScreenOnceMadeAndKept) {
    start(demo());
    const auto p = panel();
    ASSERT_TRUE(p);
    ui.tap(*p->dis("loginBtn"));
    const auto login = p->loginView();
    ASSERT_TRUE(login);
    auto* start = views().levelFirstView().get();
    EXPECT_EQ(login->parent(), start);
    ui.tap(*login->dis("backBtn"));
    EXPECT_EQ(login->parent(), nullptr);
    ui.tap(*p->dis("loginBtn"));
    // Going back only takes the account panel off the screen; the second tap must show the same
    // object again, not a new one.
    EXPECT_EQ(p->loginView(), login);
    EXPECT_EQ(login->parent(), start);

    // Entering the game takes it down with the start screen.
    app().login(server(), "demo", DIGEST);
    pump();
    EXPECT_TRUE(dynamic_cast<kestoria::MainView*>(views().levelFirstView().get()));
    EXPECT_EQ(login->dis(), nullptr);  // destroyed with the panel
}
