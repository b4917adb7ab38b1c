#include "platform/input/TextEntryLayer.h"

#include "platform/display/DisplayChanges.h"
#include "platform/input/TextEntryTarget.h"
#include "platform/display/Stage.h"
#include "platform/text/NativeTextEntry.h"
#include "platform/text/TextField.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::NativeTextEntry;
using platform::Rectangle;
using platform::TextEntryLayer;
using platform::TextEntryTarget;

namespace {

class TextEntryLayerTest : public testsupport::ManualClockTest {
protected:
    static std::unique_ptr<NativeTextEntry> field(const Rectangle& at, bool multiline = false) {
        auto f = std::make_unique<NativeTextEntry>(multiline);
        f->setViewPort(at);
        f->attach();
        return f;
    }

    TextEntryLayer& layer = TextEntryLayer::instance();
};

// A target that attaches itself and never detaches, to stand for one that forgets to.
struct Forgetful : TextEntryTarget, platform::Lifetime {
    Forgetful() { TextEntryLayer::instance().attach(*this, lifeToken()); }
    [[nodiscard]] Rectangle viewPort() const override { return {0, 0, 100, 100}; }
    [[nodiscard]] std::string text() const override { return {}; }
    [[nodiscard]] std::string displayedText() const override { return {}; }
    [[nodiscard]] platform::TextEntryLook look() const override { return {}; }
    void insertText(std::string_view) override { ++*calls; }
    void deleteBackward() override { ++*calls; }
    void pressReturn() override { ++*calls; }
    int* calls = nullptr;
};

}  // namespace

TEST_F(TextEntryLayerTest, APressFocusesTheTopFieldThereAndAPressElsewhereGoesOnToTheStage) {
    auto account = field({100, 100, 200, 30});
    auto overlapping = field({250, 110, 200, 30});
    EXPECT_TRUE(layer.pointerDown({120, 115}));
    EXPECT_EQ(layer.focused(), account.get());
    // Where both lie, the one attached last is on top.
    EXPECT_TRUE(layer.pointerDown({260, 115}));
    EXPECT_EQ(layer.focused(), overlapping.get());
    EXPECT_FALSE(layer.pointerDown({10, 10}));
    EXPECT_EQ(layer.focused(), nullptr);
    // The right and bottom edges lie outside.
    EXPECT_FALSE(layer.pointerDown({100, 130}));
    EXPECT_FALSE(layer.pointerDown({450, 115}));
}

TEST_F(TextEntryLayerTest, KeysGoToTheFocusedFieldOnly) {
    auto name = field({0, 0, 100, 20});
    name->setMaxChars(5);
    auto notes = field({0, 40, 100, 60}, true);
    layer.type("lost");
    EXPECT_EQ(name->text(), "");

    layer.focus(name.get());
    layer.type("Ab");
    layer.type("\xE5\x90\x8D\xE5\xAD\x97");  // two CJK characters, as an input method commits them
    layer.type("xyz");  // the field keeps its own maximum of 5
    EXPECT_EQ(name->text(), "Ab\xE5\x90\x8D\xE5\xAD\x97x");
    layer.backspace();
    layer.backspace();
    layer.pressReturn();  // the done key of a one-line field
    EXPECT_EQ(name->text(), "Ab\xE5\x90\x8D");
    EXPECT_EQ(notes->text(), "");

    layer.focus(notes.get());
    layer.type("one");
    layer.pressReturn();
    layer.type("two");
    EXPECT_EQ(notes->text(), "one\ntwo");
    EXPECT_EQ(name->text(), "Ab\xE5\x90\x8D");
}

TEST_F(TextEntryLayerTest, AFieldDestroyedWithoutDetachingLosesTheFocusAndIsNeverCalled) {
    int calls = 0;
    auto kept = field({0, 200, 100, 20});
    {
        Forgetful gone;
        gone.calls = &calls;
        layer.focus(&gone);
        layer.type("x");
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(layer.focused(), nullptr);
    layer.type("x");
    layer.backspace();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer.targets(), (std::vector<TextEntryTarget*>{kept.get()}));
    // Only an attached field can take the focus.
    kept->detach();
    layer.focus(kept.get());
    EXPECT_EQ(layer.focused(), nullptr);
}

TEST_F(TextEntryLayerTest, FocusAndKeysCountAsChangesToWhatIsShown) {
    auto f = field({0, 0, 100, 20});
    auto before = platform::DisplayChanges::revision();
    layer.focus(f.get());
    EXPECT_GT(platform::DisplayChanges::revision(), before);
    before = platform::DisplayChanges::revision();
    layer.type("a");
    EXPECT_GT(platform::DisplayChanges::revision(), before);
    before = platform::DisplayChanges::revision();
    layer.focus(f.get());  // already focused
    EXPECT_EQ(platform::DisplayChanges::revision(), before);
}

TEST_F(TextEntryLayerTest, APressOnAStageInputFieldGivesItTheKeyboardUntilAPressElsewhere) {
    auto stage = std::make_shared<platform::Stage>();
    const auto inputField = [&](double y, platform::TextFieldType type) {
        auto f = stage->addChild(std::make_shared<platform::TextField>());
        f->setY(y);
        f->setWidth(200);
        f->setHeight(30);
        f->setType(type);
        return f;
    };
    auto line = inputField(0, platform::TextFieldType::Input);
    line->setRestrict("a-z");
    auto shown = inputField(100, platform::TextFieldType::Dynamic);

    stage->pointerDown({20, 10});
    stage->pointerUp({20, 10});
    EXPECT_EQ(layer.focusedField(), line.get());
    layer.type("ab1c😀");  // the field's own rules hold
    layer.backspace();
    layer.type("d");
    layer.pressReturn();  // one line: no break
    EXPECT_EQ(line->text(), "abd");
    line->setText("x😀");
    layer.backspace();  // a surrogate pair goes whole
    EXPECT_EQ(line->text(), "x");

    // A press on a field that takes no typing, or on nothing, takes the keyboard away.
    for (const platform::Point at : {platform::Point{20, 110}, platform::Point{500, 500}}) {
        stage->pointerDown({20, 10});
        stage->pointerDown(at);
        EXPECT_EQ(layer.focusedField(), nullptr);
        layer.type("z");
        EXPECT_EQ(line->text(), "x");
        EXPECT_EQ(shown->text(), "");
    }

    // A native field focused takes the keyboard from the stage field; one off the stage has none.
    stage->pointerDown({20, 10});
    auto native = field({300, 300, 100, 30});
    EXPECT_TRUE(layer.pointerDown({310, 310}));
    EXPECT_EQ(layer.focusedField(), nullptr);
    layer.type("n");
    EXPECT_EQ(native->text(), "n");
    EXPECT_EQ(line->text(), "x");
    stage->pointerDown({20, 10});
    stage->removeChild(line.get());
    EXPECT_EQ(layer.focusedField(), nullptr);
}
