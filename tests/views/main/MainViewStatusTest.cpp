/*
 * Checks what a 200/5 status push does to the head-up display: value fields blink from the old
 * text to the new, the orders, season, year and notice change, and the hero portrait is replaced.
 * A test enters the game, sends pushes through the fixture's pushStatus() and steps display
 * frames, because the blink is timed in frames. blinks() turns those frames into a list of changes
 * in each field's red text, to compare with the expected frames. A blink ends on frame 50, so a
 * test steps through it before it pushes the next status.
 */
#include "views/main/MainView.h"

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "views/component/IconSeat.h"
#include "views/main/AfficheView.h"
#include "views/main/MainViewTest.h"

#include <map>

using namespace maintest;

namespace {

constexpr std::uint32_t RED = 0xFF0000;

// The fields that blink; orderTxt is left out because the orders change at once.
const std::vector<std::string> VALUE_FIELDS{"goldTxt", "sliverTxt", "soldiersTxt", "foodTxt", "rankTxt", "prestigeTxt"};

// Gold, silver and its maximum, soldiers and theirs, food and its maximum, credit, prestige,
// orders and their maximum.
const std::vector<int> FIRST_STATUS{350, 12000, 50000, 800, 2000, 6400, 20000, 150, 320, 18, 20};

// Joins the red runs in order: the result is empty when nothing is red, and holds one side of a
// slash when only that side is red.
std::string redPart(const platform::TextField& f) {
    std::string red;
    for (const auto& run : f.runs()) {
        if (run.format.color == RED) red += run.text;
    }
    return red;
}

class MainViewStatusTest : public MainViewTest {
protected:
    // For each value field, the frames (counted from the push) on which its red part changed,
    // with the new red part, over `frames` frames.
    std::map<std::string, std::vector<std::pair<int, std::string>>> blinks(int frames) {
        // A field gets a key only when its red part changes, so an empty map means that nothing
        // turned red.
        std::map<std::string, std::vector<std::pair<int, std::string>>> seen;
        // Each field starts from an empty string, so one without red on frame 1 records nothing.
        std::map<std::string, std::string> red;
        for (int frame = 1; frame <= frames; ++frame) {
            nextFrame();
            for (const auto& name : VALUE_FIELDS) {
                const std::string now = redPart(*field(name));
                // The assignment inside the call also keeps the new red part for the next frame's
                // comparison.
                if (now != red[name]) seen[name].emplace_back(frame, red[name] = now);
            }
        }
        return seen;
    }
    std::string text(std::string_view name) { return ui.textOf(*field(name)); }
};

}  // namespace

TEST_F(MainViewStatusTest, TheFirstValuesShowAtOnceAndAChangedValueBlinksForFiftyFrames) {
    enter();
    // Written into the empty fields at creation, before any frame.
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"goldTxt", "0"}, {"sliverTxt", "0/0"}, {"soldiersTxt", "0/0"}, {"foodTxt", "0/0"},
             {"rankTxt", "0"}, {"prestigeTxt", "0"}, {"orderTxt", "0/0"}}) {
        EXPECT_EQ(text(name), shown) << name;
    }

    pushStatus(FIRST_STATUS);
    EXPECT_EQ(text("orderTxt"), "18/20") << "the orders change at once";
    // One frame short of the end, so the old texts can still be checked below; the nextFrame()
    // after the loop is the 50th and brings the new values.
    const auto seen = blinks(49);
    // The old text blinks: its own colour on frame 8, red on 16, and so on; both sides of a
    // slash differ here, so all of "0/0" blinks.
    const std::map<std::string, std::string> blinking{{"goldTxt", "0"},    {"sliverTxt", "0/0"},
                                                      {"soldiersTxt", "0/0"}, {"foodTxt", "0/0"},
                                                      {"rankTxt", "0"},    {"prestigeTxt", "0"}};
    for (const auto& [name, part] : blinking) {
        // Only changes are listed: red holds on frames 16 to 23, 32 to 39 and 48 to 49. The plain
        // phase on frame 8 adds no pair because nothing was red before it.
        const std::vector<std::pair<int, std::string>> want{{16, part}, {24, ""}, {32, part}, {40, ""}, {48, part}};
        // A field that never turned red counts as an empty list and fails under its own name,
        // where at() alone would throw.
        EXPECT_EQ(seen.count(name) ? seen.at(name) : decltype(want){}, want) << name;
        EXPECT_EQ(text(name), name == "goldTxt" || name == "rankTxt" || name == "prestigeTxt" ? "0" : "0/0") << name;
    }
    nextFrame();
    const std::map<std::string, std::string> finals{{"goldTxt", "350"},       {"sliverTxt", "12000/50000"},
                                                    {"soldiersTxt", "800/2000"}, {"foodTxt", "6400/20000"},
                                                    {"rankTxt", "150"},       {"prestigeTxt", "320"}};
    for (const auto& [name, want] : finals) {
        EXPECT_EQ(text(name), want) << name;
        EXPECT_EQ(redPart(*field(name)), "") << name;
    }
}

TEST_F(MainViewStatusTest, OnlyWhatChangedBlinks) {
    enter();
    pushStatus(FIRST_STATUS);
    blinks(50);

    // The same status again: nothing blinks.
    pushStatus(FIRST_STATUS);
    EXPECT_TRUE(blinks(50).empty());
    // A field with nothing to animate must not stay on the frame pulse either.
    for (const auto& name : VALUE_FIELDS) EXPECT_FALSE(field(name)->hasEventListener(platform::Event::ENTER_FRAME));

    // Only the silver maximum and the soldiers' value change.
    std::vector<int> next = FIRST_STATUS;
    next[2] = 60000;
    next[3] = 900;
    pushStatus(next);
    const auto seen = blinks(50);
    EXPECT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen.count("sliverTxt"));
    // The silver stays 12000, so only the side after the slash turns red, and it shows the old
    // 50000 while it blinks.
    EXPECT_EQ(seen.at("sliverTxt").front(), (std::pair<int, std::string>{16, "50000"}));
    ASSERT_TRUE(seen.count("soldiersTxt"));
    EXPECT_EQ(seen.at("soldiersTxt").front(), (std::pair<int, std::string>{16, "800"}));
    EXPECT_EQ(text("sliverTxt"), "12000/60000");
    EXPECT_EQ(text("soldiersTxt"), "900/2000");
}

TEST_F(MainViewStatusTest, SeasonYearOrdersAndNoticeFollowEachPush) {
    enter();
    EXPECT_EQ(text("seationTxt"), "SPRING     1YEAR");
    // The list ends on season 1, so "Notice 1" is the text that the empty notice afterwards must
    // leave in place.
    const struct {
        int season;
        int year;
        const char* shown;
    } cases[] = {{2, 3, "SUMMER     3YEAR"}, {3, 12, "AUTUMN     12YEAR"}, {4, 1, "WINTER     1YEAR"}, {1, 2, "SPRING     2YEAR"}};
    for (const auto& c : cases) {
        pushStatus(FIRST_STATUS, c.season, c.year, 10, "Notice " + std::to_string(c.season));
        EXPECT_EQ(text("seationTxt"), c.shown);
        EXPECT_EQ(hud()->dis<platform::MovieClip>("seacon_mc")->currentFrame(), c.season);
        EXPECT_EQ(kestoria::AfficheView::instance()->notice(), "Notice " + std::to_string(c.season));
    }
    // An empty notice leaves the one held.
    pushStatus(FIRST_STATUS, 1, 2, 10, "");
    EXPECT_EQ(kestoria::AfficheView::instance()->notice(), "Notice 1");
}

// A face code and the class name its portrait must have: the comma of 4012,0001 becomes an
// underscore in main.hero_4012_0001, and an empty code gives IconError.
struct Portrait {
    const char* face;
    const char* shown;
};

class MainViewPortraitTest : public MainViewTest, public ::testing::WithParamInterface<Portrait> {};

TEST_P(MainViewPortraitTest, ThePortraitIsTheFacesAssetOrThePlaceholder) {
    enter(scenario(GetParam().face));
    const auto icon = hud()->heroSeat()->icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->className(), GetParam().shown);
    // The push is not given the face under test, so the new portrait has to follow the code
    // received on entry.
    pushStatus(FIRST_STATUS);
    EXPECT_NE(hud()->heroSeat()->icon(), icon) << "each status push puts a new portrait in";
    EXPECT_EQ(hud()->heroSeat()->icon()->className(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Faces, MainViewPortraitTest,
                         ::testing::Values(Portrait{"4012,0001", "main.hero_4012_0001"}, Portrait{"", "IconError"}));
