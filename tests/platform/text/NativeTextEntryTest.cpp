/*
 * Drives native text fields through the shared TextEntryLayer and checks what they hold, show and
 * report. Attaching a field puts it on the layer's list of targets, a press inside its view port
 * gives it the focus, and typed keys go to the focused field. The layer outlives the tests,
 * whereas the fields are locals that drop off its list when they are destroyed.
 */
#include "platform/text/NativeTextEntry.h"

#include "platform/input/TextEntryLayer.h"
#include "support/ManualClock.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::NativeTextEntry;
using platform::Rectangle;
using platform::TextEntryLayer;
using platform::TextEntryTarget;

namespace {

class NativeTextEntryTest : public testsupport::ManualClockTest {
protected:
    // One instance for the whole process: a field left attached by one test would show up in the
    // target lists the next one compares.
    TextEntryLayer& layer = TextEntryLayer::instance();
};

}  // namespace

TEST_F(NativeTextEntryTest, LiesOverTheStageInItsViewPortWhileAttached) {
    NativeTextEntry account;
    account.setViewPort(Rectangle{380, 250, 200, 30});
    // A view port alone does not put the field on the layer; only attach does.
    EXPECT_TRUE(layer.targets().empty());
    EXPECT_FALSE(layer.pointerDown({400, 260}));  // not attached: the press goes on to the stage

    account.attach();
    NativeTextEntry password;
    password.setViewPort(Rectangle{380, 300, 200, 30});
    password.attach();
    EXPECT_EQ(layer.targets(), (std::vector<TextEntryTarget*>{&account, &password}));
    EXPECT_TRUE(layer.pointerDown({400, 260}));
    EXPECT_EQ(layer.focused(), &account);
    // The last whole pixel inside: the box runs from 380 to 580 across and from 300 to 330 down.
    EXPECT_TRUE(layer.pointerDown({579, 329}));
    EXPECT_EQ(layer.focused(), &password);

    // Moved: it takes presses at its new place only.
    password.setViewPort(Rectangle{0, 0, 50, 20});
    // This point lay inside the old box, so a refused press shows that the layer asks for the
    // current view port.
    EXPECT_FALSE(layer.pointerDown({400, 310}));
    EXPECT_TRUE(layer.pointerDown({10, 10}));

    password.detach();
    EXPECT_EQ(layer.targets(), (std::vector<TextEntryTarget*>{&account}));
    // The detached field had the focus from the last press. It is cleared, not handed to the
    // account field that is still attached.
    EXPECT_EQ(layer.focused(), nullptr);
    layer.type("lost");
    EXPECT_EQ(password.text(), "");
    password.attach();  // shown again, on top
    EXPECT_EQ(layer.targets(), (std::vector<TextEntryTarget*>{&account, &password}));
}

TEST_F(NativeTextEntryTest, KeepsItsOwnRulesForTypedText) {
    struct Case {
        std::string name;
        bool multiline;
        // Zero means no limit. Otherwise it counts 16-bit units: with 3, "a" takes one and the
        // first emoji two, so the second emoji is dropped whole.
        std::size_t maxChars;
        // Gets the layer, not the field, so that the keys take the route through the focus.
        std::function<void(TextEntryLayer&)> keys;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"no limit", false, 0, [](TextEntryLayer& l) { l.type("guest1001"); }, "guest1001"},
        {"limit cuts what is typed", false, 5, [](TextEntryLayer& l) { l.type("abc"); l.type("defg"); }, "abcde"},
        {"limit in 16-bit units keeps pairs whole", false, 3,
         [](TextEntryLayer& l) { l.type("a\xF0\x9F\x98\x80\xF0\x9F\x98\x80"); }, "a\xF0\x9F\x98\x80"},
        {"one line drops line breaks", false, 0, [](TextEntryLayer& l) { l.type("ab\r\ncd"); l.pressReturn(); }, "abcd"},
        {"several lines take them", true, 0, [](TextEntryLayer& l) { l.type("ab"); l.pressReturn(); l.type("c"); }, "ab\nc"},
        {"a break counts toward the limit", true, 2, [](TextEntryLayer& l) { l.type("ab"); l.pressReturn(); }, "ab"},
        {"backspace takes a whole character", false, 0,
         [](TextEntryLayer& l) { l.type("x\xF0\x9F\x98\x80"); l.backspace(); }, "x"},
        {"backspace on nothing", false, 0, [](TextEntryLayer& l) { l.backspace(); }, ""},
    };
    for (const Case& c : cases) {
        // A new field for each row, gone at the end of the pass, so no text or focus carries over.
        NativeTextEntry field(c.multiline);
        field.setMaxChars(c.maxChars);
        field.setViewPort(Rectangle{0, 0, 100, 20});
        field.attach();
        // Focused directly, without a press, because these rows are about the keys alone.
        layer.focus(&field);
        c.keys(layer);
        EXPECT_EQ(field.text(), c.want) << c.name;
        EXPECT_EQ(field.look().multiline, c.multiline) << c.name;
    }
}

TEST_F(NativeTextEntryTest, CodeSetsTheTextWholeAndAPasswordShowsOneDotPerCharacter) {
    NativeTextEntry field;
    field.setMaxChars(4);
    field.setText("longer than four");  // the limit is for typing only
    EXPECT_EQ(field.text(), "longer than four");
    EXPECT_EQ(field.displayedText(), "longer than four");

    field.setText("p\xE5\x90\x8D\xF0\x9F\x98\x80");  // Latin, CJK, and a character beyond 16 bits
    field.setDisplayAsPassword(true);
    // Dots are counted by character: this text is eight bytes and four 16-bit units, but three
    // characters. Each dot is itself three bytes of UTF-8.
    EXPECT_EQ(field.displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_EQ(field.text(), "p\xE5\x90\x8D\xF0\x9F\x98\x80");  // reading gives what was typed
    EXPECT_TRUE(field.look().displayAsPassword);
}

TEST_F(NativeTextEntryTest, TheLookFollowsItsFontSettingsAndTheKeysAreRecorded) {
    NativeTextEntry field;
    field.setFontSize(22);
    field.setColor(0xFFFFFFFF);
    field.setFontWeight("bold");
    field.setTextAlign("center");
    field.setSoftKeyboardType("email");
    field.setReturnKeyLabel("done");
    const auto look = field.look();
    EXPECT_EQ(look.fontSize, 22);
    // The top byte of the colour given is dropped: 0xFFFFFFFF reads back as 0xFFFFFF.
    EXPECT_EQ(look.color, 0xFFFFFFu);
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(look.align, "center");
    EXPECT_EQ(field.softKeyboardType(), "email");
    EXPECT_EQ(field.returnKeyLabel(), "done");

    // Words it does not know fall back to normal weight and left alignment. Bold and center were
    // set before, so this also shows that the old values are not kept.
    field.setFontWeight("heavy");
    field.setTextAlign("justify");
    EXPECT_FALSE(field.look().bold);
    EXPECT_EQ(field.look().align, "left");
}

TEST_F(NativeTextEntryTest, DisposingTakesItOffForGoodAndAPasswordIsNeverTraced) {
    // Must exist before the password is entered, so that it hears whatever is traced from then on.
    testsupport::TraceCapture trace;
    {
        NativeTextEntry password;
        password.setDisplayAsPassword(true);
        password.setViewPort(Rectangle{0, 0, 100, 20});
        password.attach();
        layer.focus(&password);
        layer.type("s3cret!");
        // The text also arrives by code, the second way in besides typing; both contain the word
        // searched for at the end.
        password.setText("s3cret!s3cret!");
        password.dispose();
        EXPECT_TRUE(layer.targets().empty());
        // Disposing empties the text as well as taking the field off the layer.
        EXPECT_EQ(password.text(), "");
        // After dispose, attach and setText do nothing, so list and text stay empty.
        password.attach();
        password.setText("again");
        EXPECT_TRUE(layer.targets().empty());
        EXPECT_EQ(password.text(), "");
    }
    NativeTextEntry forgotten;
    forgotten.attach();
    {
        // Goes out of scope while still attached. Its destruction must take it off the list, or
        // the layer would keep a pointer to a dead object.
        NativeTextEntry destroyedAttached;
        destroyedAttached.attach();
    }
    EXPECT_EQ(layer.targets(), (std::vector<TextEntryTarget*>{&forgotten}));
    EXPECT_FALSE(trace.mentions("s3cret"));
}
