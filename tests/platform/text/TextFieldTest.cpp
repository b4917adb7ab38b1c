#include "platform/text/TextField.h"

#include "platform/events/TextEvent.h"
#include "platform/input/TextEntryLayer.h"
#include "platform/system/Clipboard.h"
#include "platform/text/NativeTextEntry.h"
#include "support/LaidOutText.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::TextField;
using platform::TextFieldAutoSize;
using platform::TextFormat;

namespace {

TextFormat arial(double size) {
    TextFormat f;
    f.font = "Arial";
    f.size = size;
    return f;
}

std::shared_ptr<TextField> field(const std::string& name = "label") {
    auto f = std::make_shared<TextField>();
    f->setName(name);
    f->setDefaultTextFormat(arial(12));
    return f;
}

struct Links : platform::Lifetime {
    void onLink(platform::TextEvent& e) { texts.push_back(e.text()); }
    void onChange() { ++changes; }
    std::vector<std::string> texts;
    int changes = 0;
};

}  // namespace

TEST(TextField, DefaultFormatAppliesOnlyToTextSetAfterIt) {
    auto f = field();
    f->setText("before");
    TextFormat red;
    red.color = 0xFF0000;
    red.bold = true;
    f->setDefaultTextFormat(red);
    EXPECT_EQ(f->getTextFormat().color, 0x000000u);
    EXPECT_EQ(f->getTextFormat().font, "Arial");  // the earlier default stays under the new fields

    f->setText("after");
    EXPECT_EQ(f->getTextFormat().color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat().bold, true);
    EXPECT_EQ(f->getTextFormat().font, "Arial");
    f->setHtmlText("<font color='#00FF00'>green</font> red");
    EXPECT_EQ(f->getTextFormat(0, 5).color, 0x00FF00u);
    EXPECT_EQ(f->getTextFormat(6, 9).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat().color, std::nullopt);  // not the same all over
    EXPECT_EQ(f->getTextFormat().bold, true);
}

TEST(TextField, PlainTextReadBackDropsTheMarkup) {
    const struct {
        std::string markup;
        std::string text;
    } cases[] = {
        {"<b><a href=\"event:levy\"><u><font color=\"#66EEFF\">Levy </font></u></a><font color=\"#66EEFF\">00:00:09</font></b>",
         "Levy 00:00:09"},
        {"<P ALIGN=\"LEFT\"><FONT FACE=\"宋体\" SIZE=\"20\" COLOR=\"#FF9966\" LETTERSPACING=\"1\" KERNING=\"0\">[S][<a "
         "href='event:Bob'><font color=\"#33FF66\">Bob</font></a>]: hi</FONT></P>",
         "[S][Bob]: hi"},
        {"<font color=\"#FEB43F\">Gold-mine war</font><br>The factions fight.", "Gold-mine war\rThe factions fight."},
        {"<p>one</p><p>two</p>", "one\rtwo"},
        {"1 &lt; 2 &amp;&amp; <i>x</i>", "1 < 2 && x"},
        {"<img src='x'><b>", ""},
    };
    auto f = field();
    for (const auto& c : cases) {
        f->setHtmlText(c.markup);
        EXPECT_EQ(f->text(), c.text) << c.markup;
    }
    f->setText("line\nnext\r\nlast");
    EXPECT_EQ(f->text(), "line\rnext\rlast");
    f->setText("<b>not markup</b>");
    EXPECT_EQ(f->text(), "<b>not markup</b>");
    EXPECT_EQ(f->htmlText(),
              "<P ALIGN=\"LEFT\"><FONT FACE=\"Arial\" SIZE=\"12\" COLOR=\"#000000\" LETTERSPACING=\"0\" "
              "KERNING=\"0\">&lt;b&gt;not markup&lt;/b&gt;</FONT></P>");
}

TEST(TextField, SetTextFormatChangesARangeOfUnits) {
    auto f = field();
    f->setText("a😀bc");  // units: a, pair, b, c
    TextFormat bold;
    bold.bold = true;
    f->setTextFormat(bold, 3);  // only "b"
    EXPECT_EQ(f->getTextFormat(3, 4).bold, true);
    EXPECT_EQ(f->getTextFormat(4, 5).bold, false);
    EXPECT_EQ(f->getTextFormat(0, 3).bold, false);
    EXPECT_EQ(f->length(), 5);

    TextFormat big = arial(30);
    f->setTextFormat(big, 1, 3);
    EXPECT_EQ(f->getTextFormat(1, 3).size, 30.0);
    EXPECT_EQ(f->text(), "a😀bc");
    f->setTextFormat(bold, 9, 12);  // past the end: nothing
    f->setTextFormat(bold);
    EXPECT_EQ(f->getTextFormat().bold, true);
    EXPECT_EQ(f->getTextFormat().size, std::nullopt);
    EXPECT_EQ(f->defaultTextFormat().bold, false);
}

TEST(TextField, MeasuresWithTheFixedFontFiles) {
    auto f = field();
    f->setText("Hello");
    EXPECT_EQ(f->textWidth(), 29);  // DejaVu Sans 12
    EXPECT_EQ(f->textHeight(), 14);
    EXPECT_EQ(f->numLines(), 1);
    f->setText("Hello 中文");
    EXPECT_EQ(f->textWidth(), 57);  // the Han characters from the CJK fallback, 12 each
    f->setHtmlText("<font letterSpacing='2'>Hello</font>");
    EXPECT_EQ(f->textWidth(), 39);
    f->setText("Hello\rHello World");
    EXPECT_EQ(f->textWidth(), 68);
    EXPECT_EQ(f->textHeight(), 28);
    EXPECT_EQ(f->numLines(), 2);
    f->setText("");
    EXPECT_EQ(f->textWidth(), 0);
    EXPECT_EQ(f->textHeight(), 0);
    EXPECT_EQ(f->numLines(), 1);

    f->setDisplayAsPassword(true);
    f->setText("secret");
    EXPECT_EQ(f->shownText(), "******");
    EXPECT_EQ(f->text(), "secret");
    auto stars = field();
    stars->setText("******");
    EXPECT_EQ(f->textWidth(), stars->textWidth());
}

TEST(TextField, AutoSizeFitsTheBoxAndKeepsTheChosenEdge) {
    const struct {
        TextFieldAutoSize mode;
        double x;
    } cases[] = {
        {TextFieldAutoSize::None, 100},
        {TextFieldAutoSize::Left, 100},
        {TextFieldAutoSize::Center, 100 + (200 - 33) / 2.0},
        {TextFieldAutoSize::Right, 100 + 200 - 33},
    };
    for (const auto& c : cases) {
        auto f = field();
        f->setX(100);
        f->setWidth(200);
        f->setHeight(50);
        f->setAutoSize(c.mode);
        f->setText("Hello");
        const bool fits = c.mode != TextFieldAutoSize::None;
        EXPECT_EQ(f->width(), fits ? 33 : 200) << static_cast<int>(c.mode);  // text width and the 2-pixel gutters
        EXPECT_EQ(f->height(), fits ? 18 : 50);
        EXPECT_EQ(f->x(), c.x);
    }
    // A wrapping field keeps its width and grows down.
    auto wrap = field();
    wrap->setWidth(60);
    wrap->setWordWrap(true);
    wrap->setAutoSize(TextFieldAutoSize::Center);
    wrap->setText("Hello Hello Hello");
    EXPECT_EQ(wrap->numLines(), 3);
    EXPECT_EQ(wrap->width(), 60);
    EXPECT_EQ(wrap->height(), 3 * 14 + 4);
    EXPECT_EQ(wrap->x(), 0);
    // A width given while the auto size holds the field to its text, then word wrap: the field
    // wraps in the width given, not in the few pixels its empty text took.
    auto late = field();
    late->setAutoSize(TextFieldAutoSize::Left);
    late->setText("");
    late->setWidth(60);
    late->setWordWrap(true);
    late->setText("Hello Hello Hello");
    EXPECT_EQ(late->width(), 60);
    EXPECT_EQ(late->numLines(), 3);
}

TEST(TextField, WordWrapBreaksAfterSpacesOrInsideLongWords) {
    auto f = field();
    f->setWidth(40);  // 36 pixels of text
    f->setText("Hello Hello");
    EXPECT_EQ(f->numLines(), 1);  // no wrapping unless asked
    f->setWordWrap(true);
    EXPECT_EQ(f->numLines(), 2);
    EXPECT_EQ(f->textWidth(), 29);  // the space that ends the first line does not count
    f->setText("HelloHelloHello");
    EXPECT_GE(f->numLines(), 3);
    EXPECT_LE(f->textWidth(), 36);
    f->setText("中文中文中文中");  // 84 pixels of Han characters, no spaces: three to a line
    EXPECT_EQ(f->numLines(), 3);
    // The box is the field's own, not a scale.
    EXPECT_EQ(f->scaleX(), 1);
    EXPECT_EQ(f->width(), 40);
}

TEST(TextField, TypingKeepsToRestrictAndMaxChars) {
    auto f = field();
    Links heard;
    f->addEventListener(platform::Event::CHANGE, &heard, &Links::onChange);
    f->typeText("dynamic");
    EXPECT_EQ(f->text(), "");  // a dynamic field takes no typing
    f->setType(platform::TextFieldType::Input);
    // The chat input: letters, digits, "_", space, and two blocks of East Asian characters.
    f->setRestrict("a-zA-Z0-9_ \u0800-\u9FA5\uAC00-\uD7A3");
    f->typeText("Hi <b>'x'/\\ é中한😀_9");
    EXPECT_EQ(f->text(), "Hi bx 中한_9");
    EXPECT_EQ(heard.changes, 1);
    f->typeText("<>");
    EXPECT_EQ(heard.changes, 1);  // nothing taken, nothing changed

    f->setText("");
    f->setRestrict(std::nullopt);
    f->setMaxChars(5);
    f->typeText("abc");
    f->typeText("😀😀");  // one pair fits in the two units left, the next does not
    EXPECT_EQ(f->text(), "abc😀");
    f->setText("code sets more than maxChars");
    EXPECT_EQ(f->text(), "code sets more than maxChars");

    const struct {
        std::string pattern;
        std::string typed;
        std::string kept;
    } patterns[] = {
        {"^0-9", "a1b2", "ab"},
        {"0-9^5", "12345", "1234"},
        {"a\\-z", "a-zb", "a-z"},
        {"", "abc", ""},
        {"\\^", "^a", "^"},
    };
    for (const auto& p : patterns) {
        f->setText("");
        f->setMaxChars(0);
        f->setRestrict(p.pattern);
        f->typeText(p.typed);
        EXPECT_EQ(f->text(), p.kept) << p.pattern;
    }
}

class TextFieldLinks : public testsupport::StageTest {
protected:
    TextFieldLinks() {
        f = stage->addChild(field("chatLine"));
        f->setWidth(400);
        f->setHtmlText("[S][<a href='event:Bob'>Bob</a>] see <a href=\"http://example.com/\">site</a> now");
        stage->addEventListener(platform::TextEvent::LINK, &links, &Links::onLink);
    }
    std::shared_ptr<TextField> f;
    Links links;
};

TEST_F(TextFieldLinks, AnEventLinkRaisesItsTextAndOtherLinksAreInert) {
    EXPECT_EQ(ui.textOf("chatLine"), "[S][Bob] see site now");
    ui.followLink("chatLine", "Bob");
    EXPECT_EQ(links.texts, (std::vector<std::string>{"Bob"}));  // bubbled to the stage

    // The http link: a tap on it raises nothing and opens nothing.
    const int site = static_cast<int>(f->text().find("site"));  // ASCII: bytes are units
    const auto box = f->getCharBoundaries(site);
    ASSERT_TRUE(box);
    ui.tapAt(f->localToGlobal(box->centre()));
    const auto first = f->getCharBoundaries(0);
    ui.tapAt(f->localToGlobal(first->centre()));  // plain text
    ui.tapAt({300, 50});                          // the empty part of the box
    EXPECT_EQ(links.texts.size(), 1u);
    EXPECT_THROW(ui.followLink("chatLine", "Al"), std::runtime_error);

    // A field that lets the pointer through cannot be followed.
    f->setMouseEnabled(false);
    EXPECT_THROW(ui.followLink("chatLine", "Bob"), std::runtime_error);
}

class TextFieldScrolling : public testsupport::StageTest {
protected:
    // Ten lines "L0" to "L9" (L4 a link) in a box three lines high.
    TextFieldScrolling() {
        f = stage->addChild(field("log"));
        f->setMultiline(true);
        f->setWidth(200);
        std::string markup;
        for (int i = 0; i < 10; ++i) {
            const std::string text = "L" + std::to_string(i);
            markup += "<p>" + (i == 4 ? "<a href='event:four'>" + text + "</a>" : text) + "</p>";
        }
        f->setHtmlText(markup);
        lineHeight = f->textHeight() / f->numLines();
        f->setHeight(2 * platform::TextLayout::GUTTER + 3 * lineHeight + 1);
        stage->addEventListener(platform::TextEvent::LINK, &links, &Links::onLink);
    }
    [[nodiscard]] int lineAtTop() const {
        const int unit = f->getCharIndexAtPoint(5, platform::TextLayout::GUTTER + 1);
        return unit < 0 ? -1 : f->text()[static_cast<std::size_t>(unit) + 1] - '0';
    }
    std::shared_ptr<TextField> f;
    double lineHeight = 0;
    Links links;
};

TEST_F(TextFieldScrolling, ScrollVShowsTheTextFromItsLineWithinOneToMaxScrollV) {
    ASSERT_EQ(f->numLines(), 10);
    EXPECT_EQ(f->scrollV(), 1);
    EXPECT_EQ(f->maxScrollV(), 8);  // lines 8 to 10 fill the box
    EXPECT_EQ(lineAtTop(), 0);

    for (const auto& [asked, kept] : std::vector<std::pair<int, int>>{{5, 5}, {100, 8}, {0, 1}, {-3, 1}, {8, 8}}) {
        f->setScrollV(asked);
        EXPECT_EQ(f->scrollV(), kept) << asked;
    }
    EXPECT_EQ(lineAtTop(), 7);

    // Hit tests and the links follow what is drawn: line 5's link stands at the top at scrollV 5.
    f->setScrollV(5);
    EXPECT_EQ(lineAtTop(), 4);
    const auto box = f->getCharBoundaries(static_cast<int>(f->text().find("L4")));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->y, platform::TextLayout::GUTTER, 0.01);
    ui.followLink("log", "four");
    EXPECT_EQ(links.texts, (std::vector<std::string>{"four"}));

    // A shorter text pulls scrollV back; one that fits has nothing to scroll.
    f->setText("one\rtwo\rthree\rfour");
    EXPECT_EQ(f->maxScrollV(), 2);
    EXPECT_EQ(f->scrollV(), 2);
    f->setText("one");
    EXPECT_EQ(f->maxScrollV(), 1);
    EXPECT_EQ(f->scrollV(), 1);
}

TEST_F(TextFieldScrolling, TheWheelScrollsByItsLinesUnlessTurnedOff) {
    const platform::Point over = f->localToGlobal({20, 20});
    stage->pointerWheel(over, -3);  // towards the user: further down the text
    EXPECT_EQ(f->scrollV(), 4);
    stage->pointerWheel(over, -30);
    EXPECT_EQ(f->scrollV(), 8);
    stage->pointerWheel(over, 2);
    EXPECT_EQ(f->scrollV(), 6);
    stage->pointerWheel({600, 600}, -3);  // not over the field
    EXPECT_EQ(f->scrollV(), 6);
    f->setMouseWheelEnabled(false);
    stage->pointerWheel(over, 3);
    EXPECT_EQ(f->scrollV(), 6);
}

class TextFieldKeyboard : public testsupport::StageTest {
protected:
    TextFieldKeyboard() {
        name = stage->addChild(field("name"));
        name->setType(platform::TextFieldType::Input);
        name->setWidth(200);
        name->setHeight(24);
        other = stage->addChild(field("other"));
        other->setType(platform::TextFieldType::Input);
        other->setY(100);
        other->setWidth(200);
        other->setHeight(24);
    }
    [[nodiscard]] platform::TextEntryTarget* focused() const { return platform::TextEntryLayer::instance().focused(); }

    std::shared_ptr<TextField> name;
    std::shared_ptr<TextField> other;
};

TEST_F(TextFieldKeyboard, APressFocusesAnInputFieldAndTheKeysEditItAtTheCaret) {
    using Key = testsupport::UiDriver::Key;
    ui.typeKeys("lost");  // nothing has the keyboard yet
    EXPECT_EQ(name->text(), "");
    ui.tap(*name);
    EXPECT_EQ(focused(), name.get());
    EXPECT_TRUE(name->focused());
    ui.typeKeys("Alce");
    ui.pressKey(Key::Left);
    ui.pressKey(Key::Left);
    ui.typeKeys("i");  // at the caret, not at the end
    EXPECT_EQ(name->text(), "Alice");
    ui.pressKey(Key::Right);
    ui.pressKey(Key::Backspace);
    EXPECT_EQ(name->text(), "Alie");
    ui.pressKey(Key::Home);
    ui.pressKey(Key::Backspace);  // nothing before the caret
    ui.typeKeys("M");
    ui.pressKey(Key::End);
    ui.typeKeys("😀");
    ui.pressKey(Key::Left);  // over the pair whole
    ui.typeKeys("!");
    EXPECT_EQ(name->text(), "MAlie!😀");
    ui.pressKey(Key::Return);  // one line: no break
    EXPECT_EQ(name->text(), "MAlie!😀");

    // Pasting types the clipboard's text under the field's rules.
    name->setText("");
    name->setRestrict("a-z");
    name->setMaxChars(4);
    platform::Clipboard::setText("ab-cdef");
    ui.pressKey(Key::Paste);
    EXPECT_EQ(name->text(), "abcd");

    // A multiline field takes a break from return.
    other->setMultiline(true);
    ui.tap(*other);
    ui.typeKeys("a");
    ui.pressKey(Key::Return);
    ui.typeKeys("b");
    EXPECT_EQ(other->text(), "a\rb");
    EXPECT_EQ(name->text(), "abcd");
}

TEST_F(TextFieldKeyboard, OneFieldHoldsTheFocusAndAPressElsewhereEndsIt) {
    ui.tap(*name);
    ui.tap(*other);
    ui.typeKeys("x");
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(other->text(), "x");
    EXPECT_FALSE(name->focused());

    ui.tapAt({600, 400});  // bare stage
    EXPECT_EQ(focused(), nullptr);
    ui.typeKeys("y");
    EXPECT_EQ(other->text(), "x");

    // A native entry over the stage and a stage field share the one focus.
    platform::NativeTextEntry entry;
    entry.setViewPort({500, 0, 200, 30});
    entry.attach();
    ui.tap(*name);
    ui.tapAt({510, 10});
    ui.typeKeys("n");
    EXPECT_EQ(entry.text(), "n");
    ui.tap(*name);
    ui.typeKeys("s");
    EXPECT_EQ(entry.text(), "n");
    EXPECT_EQ(name->text(), "s");

    // A dynamic field takes no focus; a field taken off the stage loses it.
    other->setType(platform::TextFieldType::Dynamic);
    ui.tap(*other);
    EXPECT_EQ(focused(), nullptr);
    ui.tap(*name);
    stage->removeChild(name.get());
    EXPECT_EQ(focused(), nullptr);
    ui.typeKeys("t");
    EXPECT_EQ(name->text(), "s");
}

TEST_F(TextFieldKeyboard, APressPutsTheCaretAtTheCharacterPressed) {
    name->setText("abcdef");
    const auto c = name->getCharBoundaries(2);
    ASSERT_TRUE(c);
    ui.tapAt(name->localToGlobal({c->x + 1, c->centre().y}));  // left half of "c"
    EXPECT_EQ(name->caretIndex(), 2);
    ui.tapAt(name->localToGlobal({c->right() - 1, c->centre().y}));  // right half
    EXPECT_EQ(name->caretIndex(), 3);
    ui.tapAt(name->localToGlobal({190, c->centre().y}));  // past the text
    EXPECT_EQ(name->caretIndex(), 6);
}

namespace {

// Where the caret stands in the field's box: after the character before it.
double caretX(const TextField& field) {
    const auto before = field.getCharBoundaries(field.caretIndex() - 1);
    return before ? before->right() : platform::TextLayout::GUTTER;
}

}  // namespace

// A one-line input longer than its box keeps the caret in view: typing scrolls the text left,
// Home brings its start back, End its end, and a press still finds the character under it.
TEST_F(TextFieldKeyboard, ALongLineFollowsItsCaret) {
    using Key = testsupport::UiDriver::Key;
    ui.tap(*name);
    ui.typeKeys("The quick brown fox jumps over the lazy dog twice");
    ASSERT_GT(name->textWidth(), name->width());
    EXPECT_GT(name->scrollH(), 0);
    EXPECT_LE(caretX(*name), name->width());
    EXPECT_GE(caretX(*name), 0);
    ui.pressKey(Key::Home);
    EXPECT_EQ(name->scrollH(), 0);
    ui.pressKey(Key::End);
    EXPECT_LE(caretX(*name), name->width());
    const auto last = name->getCharBoundaries(name->length() - 1);
    ASSERT_TRUE(last);
    ui.tapAt(name->localToGlobal({last->x + 1, last->centre().y}));
    EXPECT_EQ(name->caretIndex(), name->length() - 1);
    // A field that is not an input never scrolls sideways.
    other->setType(platform::TextFieldType::Dynamic);
    other->setText("The quick brown fox jumps over the lazy dog twice");
    EXPECT_EQ(other->scrollH(), 0);
}

namespace {

std::shared_ptr<TextField> chatBox() {
    auto f = field("list");
    f->setMultiline(true);
    f->setWidth(90);
    f->setHeight(60);
    f->setWordWrap(true);
    return f;
}

std::string joinedMarkup(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line;
    return out;
}

}  // namespace

// Lines added one at a time and taken off the front leave the field as laying out all that is
// left afresh would.
TEST(TextField, AppendedAndDroppedLinesLayOutAsTheWholeTextAfresh) {
    const std::vector<std::vector<std::string>> cases{
        // paragraphs in their own formats, wrapped and aligned, a break inside one
        {"<P ALIGN='CENTER'><FONT SIZE='20' COLOR='#ff0000'>Hello Hello Hello</FONT></P>",
         "<P ALIGN='LEFT'><FONT SIZE='12' LETTERSPACING='1'>[S][<a href='event:Mira'>Mira</a>]: one\ntwo</FONT></P>",
         "<P><B>HelloHelloHelloHello</B></P>", "<P ALIGN='RIGHT'>中文 𝄞 x<br>y</P>",
         "<TEXTFORMAT LEADING='4'><P>lead</P></TEXTFORMAT>", "<P>Hello Hello</P>", "<P></P>", "<P>last</P>"},
        // text that runs on without paragraphs, the seams inside one run
        {"Hel", "lo <b>Hel</b>", "<b>lo</b> wor", "ld", "<br>", "again"},
    };
    for (const auto& lines : cases) {
        auto grown = chatBox();
        std::vector<std::string> shown;
        for (const auto& line : lines) {
            grown->appendHtmlText(line);
            shown.push_back(line);
            auto fresh = chatBox();
            fresh->setHtmlText(joinedMarkup(shown));
            ASSERT_EQ(testsupport::laidOut(*grown), testsupport::laidOut(*fresh)) << "after appending " << line;
        }
        if (lines[0].rfind("<P", 0) != 0) continue;
        // Each paragraph goes with the break that follows it.
        while (shown.size() > 1) {
            auto alone = chatBox();
            alone->setHtmlText(shown.front());
            grown->removeLeadingText(alone->length() + 1);
            shown.erase(shown.begin());
            auto fresh = chatBox();
            fresh->setHtmlText(joinedMarkup(shown));
            ASSERT_EQ(testsupport::laidOut(*grown), testsupport::laidOut(*fresh)) << "after dropping down to " << shown.front();
            grown->appendHtmlText("<P>more</P>");
            shown.push_back("<P>more</P>");
            fresh->setHtmlText(joinedMarkup(shown));
            ASSERT_EQ(testsupport::laidOut(*grown), testsupport::laidOut(*fresh)) << "after a line on " << shown.front();
            shown.pop_back();
            grown->setHtmlText(joinedMarkup(shown));
        }
    }
    // Units that end inside a line: the rest is laid out again, as afresh.
    auto f = chatBox();
    f->setText("Hello\rWorld");
    f->removeLeadingText(3);
    auto fresh = chatBox();
    fresh->setText("lo\rWorld");
    EXPECT_EQ(testsupport::laidOut(*f), testsupport::laidOut(*fresh));
}
