/*
 * Builds small windows on a test stage and checks which reports LayoutChecks gives for them. The
 * table test plants one fault at a time and looks for its wording in the first report. The second
 * test takes one window step by step through close control faults and exceptions, and there the
 * number of reports counts too. Both begin with reset, which empties the shared window and lays a
 * 400 x 300 panel that gives the window its drawn frame.
 */
#include "layout/LayoutChecks.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldAutoSize.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using layouttest::LayoutChecks;
using platform::Sprite;
using platform::TextField;
using testsupport::box;

// A window of 400 x 300 drawn at (100, 100), with its texts and buttons added by each case.
class LayoutChecksTest : public testsupport::StageTest {
protected:
    // The window's own initializer has run by the time this body does, so it can be added here.
    LayoutChecksTest() { stage->addChild(window); }

    // Goes into the window unless a holder is given, with x and y counted from that holder.
    std::shared_ptr<TextField> text(const std::string& name, const std::string& shown, double x, double y, double w,
                                    double h, platform::DisplayObjectContainer* into = nullptr, bool wrap = false) {
        auto field = std::make_shared<TextField>();
        field->setName(name);
        field->setX(x);
        field->setY(y);
        field->setWidth(w);
        field->setHeight(h);
        field->setMultiline(wrap);
        field->setWordWrap(wrap);
        field->setText(shown);
        (into ? *into : *window).addChild(field);
        return field;
    }
    std::shared_ptr<Sprite> button(const std::string& name, double x, double y, double w, double h) {
        auto made = std::make_shared<Sprite>();
        made->setName(name);
        made->setX(x);
        made->setY(y);
        // The face is a child shape because a sprite's own drawing does not count towards the
        // button's box.
        made->addChild(panel(0, 0, w, h));
        made->setButtonMode(true);
        made->setMouseChildren(false);
        window->addChild(made);
        return made;
    }
    // Runs the checks in the same order as check, so a text fault comes before a tap or close
    // fault in the list. The heading is empty, and framed is true so that the window's edge is
    // tested.
    [[nodiscard]] std::vector<std::string> reports(const std::vector<layouttest::OverlapException>& overlaps = {},
                                                   const std::vector<layouttest::CutException>& cuts = {}) const {
        const LayoutChecks checks(*stage, overlaps, cuts);
        std::vector<std::string> out;
        checks.checkTexts(*window, true, "", out);
        checks.checkTaps(*window, "", out);
        checks.checkClose(*window, "", out);
        return out;
    }

    // A shape drawn over (x, y, w, h), as a skin's panels and faces are.
    static std::shared_ptr<platform::Shape> panel(double x, double y, double w, double h) {
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(0x232A3B, 1);
        shape->graphics().drawRect(x, y, w, h);
        shape->graphics().endFill();
        return shape;
    }
    // The window's panel, then the case's parts; every part drawn with a shape.
    void reset() {
        while (window->numChildren() > 0) window->removeChildAt(0);
        // Without this panel the frame would shrink to the drawn parts of the case, and texts
        // beside them would count as out of the window.
        window->addChild(panel(0, 0, 400, 300));
    }

    // Sits at (100, 100), so its panel ends at x 500 on the stage. A text placed at x 380 starts
    // at 480 and has 20 pixels left before that edge.
    std::shared_ptr<Sprite> window = [] {
        auto w = std::make_shared<Sprite>();
        w->setName("window");
        w->setX(100);
        w->setY(100);
        return w;
    }();
};

// Each fault, built alone in a window that is otherwise sound, is reported first by its own kind;
// the sound window, and a word too long for any box it may have, give none.
TEST_F(LayoutChecksTest, EachFaultGivesItsReportAndASoundWindowNone) {
    struct Case {
        const char* fault;
        std::function<void()> build;
        const char* report;  // a part of the one report; null: none
    };
    const Case cases[] = {
        {"a sound window", [] {}, nullptr},
        {"a word broken though its holder is wide enough",
         [this] {
             // The field is 40 wide but the panel makes its holder 200 wide, so the word had room
             // and its break is a fault.
             auto holder = box("tab", 10, 10, 200, 60);
             holder->addChild(panel(0, 0, 200, 60));
             window->addChild(holder);
             text("label", "Equipment", 0, 0, 40, 60, holder.get(), true);
         },
         "breaks inside a word"},
        {"a word wider than any box it may have",
         [this] {
             // Field and holder are both 40 wide here, so there is no wider box for the word and
             // its break is accepted.
             auto holder = box("tab", 10, 10, 40, 60);
             window->addChild(holder);
             text("label", "Equipment", 0, 0, 40, 60, holder.get(), true);
         },
         nullptr},
        {"a label cut by its own field", [this] { text("labelTxt", "Previous", 10, 10, 20, 20); }, "runs out of its field"},
        {"a text out of its window", [this] { text("title", "Welcome", 380, 10, 200, 20); }, "runs out of its window"},
        {"a field narrower than a glyph",
         [this] {
             auto field = text("vip", "", 10, 10, 100, 20, nullptr, true);
             field->setAutoSize(platform::TextFieldAutoSize::Left);
             field->setWidth(3);
             field->setText("VIP");
         },
         "too small for one glyph"},
        {"two texts over each other",
         [this] {
             text("first", "Requires:", 10, 10, 100, 20);
             text("second", "Requires:", 12, 12, 100, 20);
         },
         "lies over"},
        {"a label on a button scaled to a bigger box",
         [this] {
             // The stretch is on x alone, so the label's axes measure 1.5 and 1, the two numbers
             // in the expected report.
             auto stretched = button("okBtn", 10, 10, 140, 48);
             text("labelTxt", "OK", 40, 10, 60, 30, stretched.get());
             stretched->setScaleX(1.5);
         },
         "is drawn at a scale of 1.5 x 1"},
        {"a tap target under another",
         [this] {
             // The centre of castle is (60, 60) in the window. The shortcut is added later, so it
             // lies on top, and it covers x 40 to 190 and y 40 to 70, which takes the tap.
             button("castle", 10, 10, 100, 100);
             button("shortcut", 40, 40, 150, 30);
         },
         "a tap on window/castle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        reset();
        // Every case needs a close control, as the sound window would otherwise report a missing
        // one.
        button("closeBtn", 360, 10, 30, 30);
        c.build();
        const auto found = reports();
        if (!c.report) {
            EXPECT_EQ(found, std::vector<std::string>{});
            continue;
        }
        // Guards front() against an empty list. Only the first report is compared, since a planted
        // fault may bring others with it.
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found.front().find(c.report), std::string::npos) << found.front();
    }
}

// A window's close control: missing, off the stage or under another part, each reported; the
// listed exceptions silence only the pairs and texts they name.
TEST_F(LayoutChecksTest, CloseControlFaultsAndTheListedExceptions) {
    reset();
    // Gives the only report, or a count such as "2 reports" that matches none of the phrases
    // looked for. Each expectation thus also fails when an extra report turns up.
    const auto one = [this](const std::vector<layouttest::OverlapException>& overlaps = {},
                            const std::vector<layouttest::CutException>& cuts = {}) {
        const auto found = reports(overlaps, cuts);
        return found.size() == 1 ? found.front() : std::to_string(found.size()) + " reports";
    };
    EXPECT_NE(one().find("has no close control"), std::string::npos);

    // The centre falls at 100 + 900 + 15 = 1015 on the stage, past its width of 960. The tap check
    // skips such a control, so the close report stands alone.
    auto close = button("closeBtn", 900, 10, 30, 30);
    EXPECT_NE(one().find("lies off the stage"), std::string::npos);
    close->setX(360);
    // Covers x 300 to 400 and y 0 to 100, and so the control's centre, now at (375, 25) in the
    // window.
    auto sheet = box("sheet", 300, 0, 100, 100);
    sheet->addChild(panel(0, 0, 100, 100));
    window->addChild(sheet);
    EXPECT_NE(one().find("is covered by window/sheet"), std::string::npos);
    window->removeChild(sheet.get());

    text("badge", "3", 10, 10, 40, 20);
    text("icon", "Lv", 12, 12, 40, 20);
    EXPECT_NE(one().find("lies over"), std::string::npos);
    EXPECT_EQ(one({{"window/badge", "window/icon", "a badge over its icon"}}), "0 reports");
    // Placed at y 100, clear of the badge and the icon, so that it adds a cut and no further
    // overlap.
    text("line", "a line of any length", 10, 100, 40, 20);
    EXPECT_NE(one({{"window/badge", "window/icon", "a badge over its icon"}}).find("runs out of its field"),
              std::string::npos);
    // The cut exception does not excuse the window's edge, so the line must also end within the
    // panel to give no report.
    EXPECT_EQ(one({{"window/badge", "window/icon", "a badge over its icon"}}, {{"window/line", "cut on purpose"}}),
              "0 reports");
}

}  // namespace
