/*
 * Checks how an InputText takes over from a placeholder text field: where its entry lands, which
 * looks it copies and how its text is typed, masked and wiped. Each test builds an InputText over
 * the fixture's placeholder and reads the result back through entry(). The placeholder's panel
 * starts off the stage, and adding it is what gives the placeholder a stage position.
 * TextEntryLayer is one shared instance, so tests look there for their own entry and send taps and
 * typing through it.
 */
#include "views/component/InputText.h"

#include "platform/input/TextEntryLayer.h"
#include "platform/text/TextField.h"
#include "support/StageTest.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using kestoria::InputText;
using platform::Rectangle;
using platform::TextEntryLayer;

namespace {

// A 200 x 30 placeholder at (50, 40) of a panel standing at (100, 20) of the stage.
class InputTextTest : public testsupport::StageTest {
protected:
    InputTextTest() {
        panel->setX(100);
        panel->setY(20);
        placeholder->setX(50);
        placeholder->setY(40);
        placeholder->setWidth(200);
        placeholder->setHeight(30);
        platform::TextFormat format;
        format.size = 18;
        format.color = 0x336699;
        placeholder->setDefaultTextFormat(format);
        panel->addChild(placeholder);
    }

    // Matches by address, so some other entry on the shared layer does not count as this one.
    [[nodiscard]] static bool overTheStage(const InputText& input) {
        const auto fields = TextEntryLayer::instance().targets();
        return std::find(fields.begin(), fields.end(), &input.entry()) != fields.end();
    }
    // Taps the field's middle and types.
    static void typeInto(const InputText& input, std::string_view text) {
        // With the entry at (150, 60, 200, 30) the tap goes to (250, 75). The hit is asserted
        // because typing after a miss would test nothing.
        const Rectangle r = input.entry().viewPort();
        ASSERT_TRUE(TextEntryLayer::instance().pointerDown({r.x + r.width / 2, r.y + r.height / 2}));
        TextEntryLayer::instance().type(text);
    }

    std::shared_ptr<platform::Sprite> panel = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::TextField> placeholder = std::make_shared<platform::TextField>();
};

}  // namespace

TEST_F(InputTextTest, TheFieldTakesThePlaceholdersPlaceByItsThreeRulesAndThePlaceholderLeaves) {
    const struct {
        const char* rule;
        bool waitForStage;
        bool stageBounds;
        Rectangle atOnce;  // empty: no place until the panel reaches the stage
        Rectangle onStage;
    } cases[] = {
        {"waiting for the stage", true, false, {}, {150, 60, 200, 30}},
        {"stage bounds at once", false, true, {50, 40, 200, 30}, {50, 40, 200, 30}},
        {"own place at once", false, false, {50, 40, 200, 30}, {50, 40, 200, 30}},
    };
    for (const auto& c : cases) {
        // The previous case ended with the placeholder out of the panel, so each case has to put
        // it back.
        panel->addChild(placeholder);
        InputText::Options options;
        options.waitForStage = c.waitForStage;
        options.stageBounds = c.stageBounds;
        InputText input(placeholder, options);
        EXPECT_TRUE(overTheStage(input)) << c.rule;
        EXPECT_EQ(input.entry().viewPort(), c.atOnce) << c.rule;
        // Only the waiting case still needs the placeholder here, as its place is read when the
        // panel arrives.
        EXPECT_EQ(placeholder->parent() != nullptr, c.waitForStage) << c.rule;
        stage->addChild(panel);
        // The waiting entry gets the sum of both offsets, 100 + 50 and 20 + 40. The other two keep
        // the (50, 40) they took off the stage and do not move when the panel arrives.
        EXPECT_EQ(input.entry().viewPort(), c.onStage) << c.rule;
        EXPECT_EQ(placeholder->parent(), nullptr) << c.rule;
        stage->removeChild(panel.get());
    }
}

TEST_F(InputTextTest, WithStageBoundsAPlaceholderOnTheStageGivesItsPlaceOnTheStage) {
    stage->addChild(panel);
    // Once the placeholder is on the stage, waiting or not gives the same place, panel offset
    // included.
    for (const bool wait : {true, false}) {
        panel->addChild(placeholder);
        InputText input(placeholder, {.waitForStage = wait, .stageBounds = true});
        EXPECT_EQ(input.entry().viewPort(), (Rectangle{150, 60, 200, 30})) << wait;
        EXPECT_EQ(placeholder->parent(), nullptr) << wait;
    }
}

TEST_F(InputTextTest, TheFieldWearsThePlaceholdersLookBoldWithTheOptionsGiven) {
    stage->addChild(panel);
    InputText plain(placeholder);
    const auto& entry = plain.entry();
    EXPECT_EQ(entry.fontSize(), 18);
    EXPECT_EQ(entry.color(), 0x336699u);
    EXPECT_EQ(entry.fontWeight(), "bold");
    EXPECT_EQ(entry.returnKeyLabel(), "done");
    EXPECT_EQ(entry.softKeyboardType(), "default");
    EXPECT_EQ(entry.textAlign(), "center");
    EXPECT_EQ(entry.maxChars(), 16u);
    EXPECT_FALSE(entry.multiline());
    EXPECT_FALSE(entry.displayAsPassword());

    auto second = std::make_shared<platform::TextField>();
    panel->addChild(second);
    InputText chosen(second, {.multiline = true, .keyboardType = "email", .maxChars = 40, .align = "left"});
    EXPECT_TRUE(chosen.entry().multiline());
    EXPECT_EQ(chosen.entry().softKeyboardType(), "email");
    EXPECT_EQ(chosen.entry().maxChars(), 40u);
    EXPECT_EQ(chosen.entry().textAlign(), "left");
}

TEST_F(InputTextTest, APasswordShowsHiddenCharactersIsNeverTracedAndIsWipedOnDestroy) {
    stage->addChild(panel);
    // Starts before the field is made, so the check at the end covers its whole life.
    testsupport::TraceCapture trace;
    InputText password(placeholder, {.password = true});
    typeInto(password, "s3cret");
    EXPECT_EQ(password.text(), "s3cret");
    // Six repeats of one three-byte UTF-8 character, one for each character typed, while text()
    // still returns the real ones.
    EXPECT_EQ(password.entry().displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");

    password.hide();
    EXPECT_FALSE(overTheStage(password));
    password.show();
    EXPECT_TRUE(overTheStage(password));

    password.destroy();
    // The object stays readable after destroy(): the text is empty and the entry can still be
    // asked about its state.
    EXPECT_EQ(password.text(), "");
    EXPECT_TRUE(password.entry().disposed());
    EXPECT_FALSE(overTheStage(password));
    password.show();
    EXPECT_FALSE(overTheStage(password)) << "a destroyed entry stays off the stage";
    EXPECT_FALSE(trace.mentions("s3cret"));
}

TEST_F(InputTextTest, TheTextIsWhatWasTypedUpToTheLimitOrWhatCodeSet) {
    stage->addChild(panel);
    InputText name(placeholder, {.maxChars = 5});
    typeInto(name, "abcdefgh");
    // Typing stops at maxChars, so five of the eight characters stay. setText below is not cut:
    // its nine characters pass the same limit.
    EXPECT_EQ(name.text(), "abcde");
    name.setText("from code");
    EXPECT_EQ(name.text(), "from code");
}
