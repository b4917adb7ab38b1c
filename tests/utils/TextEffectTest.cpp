#include "utils/TextEffect.h"

#include "platform/events/Event.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kestoria::TextEffect;
using platform::TextField;

namespace {

constexpr std::uint32_t RED = 0xFF0000;

class TextEffectTest : public testsupport::ManualClockTest {
protected:
    std::shared_ptr<TextField> field(const std::string& text) {
        auto f = std::make_shared<TextField>();
        f->setText(text);
        return f;
    }

    void nextFrame() {
        const auto before = clock.frameCount();
        while (clock.frameCount() == before) advance(1);
    }

    // The part of the field's text shown in red.
    static std::string redPart(const TextField& f) {
        std::string red;
        for (const auto& run : f.runs()) {
            if (run.format.color == RED) red += run.text;
        }
        return red;
    }

    // Runs the blink frame by frame: each frame at which the red part changed, with the new red
    // part, and the frame at which the final text first shows.
    struct Trace {
        std::vector<std::pair<int, std::string>> red;
        int finalAt = 0;
    };
    Trace run(TextField& f, const std::string& finalText, int frames) {
        Trace t;
        std::string red = redPart(f);
        for (int frame = 1; frame <= frames + 5 && t.finalAt == 0; ++frame) {
            nextFrame();
            if (redPart(f) != red) t.red.emplace_back(frame, red = redPart(f));
            if (f.text() == finalText) t.finalAt = frame;
        }
        return t;
    }
};

}  // namespace

TEST_F(TextEffectTest, TheChangedPartBlinksRedOnEverySecondStepAndTheValueShowsAtTheEnd) {
    const struct {
        const char* shown;
        const char* finalText;
        const char* blinking;
    } cases[] = {
        {"120/500", "80/500", "120"},       // the slash and the steady part stay in the field's colour
        {"120/500", "120/600", "500"},
        {"120/500", "80/600", "120/500"},
        {"120/500", "1300", "120/500"},     // a final text without a slash differs on both sides
        {"1200", "1300", "1200"},
    };
    for (const auto& c : cases) {
        auto f = field(c.shown);
        TextEffect::push(f, c.finalText, 50, "#FF0000");
        const Trace t = run(*f, c.finalText, 50);
        // Steps at frames 8, 16, 24, 32, 40 and 48: the field's colour first, then red, in turn.
        const std::vector<std::pair<int, std::string>> want{{16, c.blinking}, {24, ""}, {32, c.blinking},
                                                            {40, ""},         {48, c.blinking}, {50, ""}};
        EXPECT_EQ(t.red, want) << c.shown << " -> " << c.finalText;
        EXPECT_EQ(t.finalAt, 50) << c.shown << " -> " << c.finalText;
        EXPECT_EQ(redPart(*f), "") << "the final text is plain";
        EXPECT_FALSE(f->hasEventListener(platform::Event::ENTER_FRAME)) << "the blink has ended";
    }
}

TEST_F(TextEffectTest, AFieldWithNothingToChangeGetsTheFinalTextAtOnce) {
    for (const char* shown : {"80/500", ""}) {
        auto f = field(shown);
        TextEffect::push(f, "80/500", 50, "#FF0000");
        EXPECT_EQ(f->text(), "80/500") << '"' << shown << "\" before any frame";
        EXPECT_FALSE(f->hasEventListener(platform::Event::ENTER_FRAME));
    }
    // A push that finds nothing to change also ends a blink that is running there.
    auto f = field("120");
    TextEffect::push(f, "130", 50, "#FF0000");
    for (int i = 0; i < 20; ++i) nextFrame();
    TextEffect::push(f, "120", 50, "#FF0000");
    EXPECT_EQ(f->text(), "120");
    EXPECT_EQ(redPart(*f), "");
    EXPECT_FALSE(f->hasEventListener(platform::Event::ENTER_FRAME));
    TextEffect::push(nullptr, "80/500", 50, "#FF0000");
}

TEST_F(TextEffectTest, APushOnABlinkingFieldRestartsTheCountWithoutTheOldText) {
    auto f = field("120");
    TextEffect::push(f, "130", 50, "#FF0000");
    for (int i = 0; i < 20; ++i) nextFrame();
    TextEffect::push(f, "140", 30, "#00FF00");
    ASSERT_EQ(redPart(*f), "120");  // the first blink's red step of frame 16 still shows
    int greenFrame = 0;
    int finalAt = 0;
    for (int frame = 1; frame <= 40 && finalAt == 0; ++frame) {
        nextFrame();
        EXPECT_NE(f->text(), "130");
        if (frame == 8) {
            EXPECT_EQ(redPart(*f), "") << "the new blink's first step is in the field's colour";
        }
        for (const auto& r : f->runs()) {
            if (r.format.color == 0x00FF00u && greenFrame == 0) greenFrame = frame;
        }
        if (f->text() == "140") finalAt = frame;
    }
    EXPECT_EQ(greenFrame, 16);
    EXPECT_EQ(finalAt, 30);
}

TEST_F(TextEffectTest, BlinksOfTwoFieldsRunApart) {
    auto gold = field("10");
    auto food = field("5/9");
    TextEffect::push(gold, "11", 20, "#FF0000");
    TextEffect::push(food, "6/9", 50, "#FF0000");
    for (int i = 0; i < 20; ++i) nextFrame();
    EXPECT_EQ(gold->text(), "11");
    EXPECT_EQ(food->text(), "5/9");
    for (int i = 0; i < 30; ++i) nextFrame();
    EXPECT_EQ(food->text(), "6/9");
}
