/*
 * Drives Language with a small XML table: an id finds a text, numbered placeholders in it are
 * filled from the parameters, and setters put the result into a text field. The table is shared
 * state that setXML replaces, so the fixture loads it anew before each test. The setters also use
 * the default font held by ConfigUtils, which a test has to set before calling them.
 */
#include "utils/Language.h"

#include "platform/core/SingletonReset.h"
#include "platform/text/TextField.h"
#include "support/ManualClock.h"
#include "utils/ConfigUtils.h"

#include <gtest/gtest.h>

#include <memory>

using kestoria::Language;
using platform::TextField;
using platform::Value;

namespace {

// Each item stands for one lookup case: a repeated placeholder, placeholders out of order, braces
// that are no valid placeholder, CDATA, indented text, a nested tag, and an id that occurs twice.
constexpr const char* LANGUAGE_FILE = R"(<?xml version="1.0" encoding="UTF-8"?>
<lan id="EN" length="6">
  <item id="2012,01001">Hero</item>
  <item id="2012,05012">Daily Quest Completed Today:{0}</item>
  <item id="2012,00001">{0} and {0}, then {1}</item>
  <item id="2012,00002">{1} before {0}; {01} and {x} and {} and {2}</item>
  <item id="2012,00003"><![CDATA[<font color="#FF0000">{0}</font>]]></item>
  <item id="2012,00004">
    Indented text
  </item>
  <item id="2012,00005">
    Press <b>{0}</b> now
  </item>
  <item id="2012,01001">Second item of the same id</item>
</lan>)";

class LanguageTest : public testsupport::ManualClockTest {
protected:
    LanguageTest() { Language::setXML(LANGUAGE_FILE); }
};

}  // namespace

TEST_F(LanguageTest, LooksUpTextsAndFillsPlaceholders) {
    struct Row {
        const char* id;
        // Parameters are dynamic values and are inserted as their text, so 1.5 and true appear as
        // "1.5" and "true".
        std::vector<Value> params;
        const char* want;
    };
    // Placeholder n takes parameter n, wherever it stands and however often. One without a
    // parameter stays visible, as do {01}, {x} and {}. Outer whitespace is trimmed and nested tags
    // are kept as markup.
    const Row rows[] = {
        {"2012,05012", {3}, "Daily Quest Completed Today:3"},
        {"2012,05012", {}, "Daily Quest Completed Today:{0}"},
        {"2012,00001", {"x"}, "x and x, then {1}"},
        {"2012,00001", {1.5, true}, "1.5 and 1.5, then true"},
        {"2012,00002", {"a", "b"}, "b before a; {01} and {x} and {} and {2}"},
        {"2012,00003", {7}, R"(<font color="#FF0000">7</font>)"},
        {"2012,00004", {}, "Indented text"},
        {"2012,00005", {"OK"}, "Press <b>OK</b> now"},
        {"2012,01001", {}, "Hero"},  // the first item of an id wins
        {"2012,99999", {}, ""},
        {"2012,99999", {1, 2}, ""},
        {"2012,0100", {}, ""},  // ids match exactly
    };
    for (const auto& r : rows) EXPECT_EQ(Language::getLanguage(r.id, r.params), r.want) << r.id;
}

TEST_F(LanguageTest, SubstitutesInOnePass) {
    // A parameter holding a placeholder is shown as it is, never filled again.
    EXPECT_EQ(Language::getLanguage("2012,00001", {"{1}", "B"}), "{1} and {1}, then B");
    // Each parameter names the other's slot. Filling {0} and then {1} in two passes would give
    // "{0} before {0}", so this fails unless all placeholders are filled in a single scan.
    EXPECT_EQ(Language::getLanguage("2012,00002", {"{1}", "{0}"}), "{0} before {1}; {01} and {x} and {} and {2}");
}

TEST_F(LanguageTest, NoTableOrABrokenFileGivesEmptyTexts) {
    // Drops the table loaded by the fixture, so the lookup runs before any setXML call.
    platform::SingletonReset::resetAll();
    EXPECT_EQ(Language::getLanguage("2012,01001"), "");

    Language::setXML("<lan><item id=\"2012,01001\">Hero</item>");  // unclosed
    EXPECT_EQ(Language::getLanguage("2012,01001"), "");

    // A good table is loaded first so that the empty text below can only come from the
    // replacement. After the broken file alone, the table would have been empty anyway.
    Language::setXML(LANGUAGE_FILE);
    Language::setXML("<other><item id=\"2012,01001\">Hero</item></other>");  // replaces the table
    EXPECT_EQ(Language::getLanguage("2012,01001"), "");
}

TEST_F(LanguageTest, SettersFillFieldsAsMarkupAndGiveTheDefaultFontToTheNextText) {
    kestoria::ConfigUtils::setXML(R"(<config><item id="DefaultFont">Verdana</item></config>)");
    using Setter = void (*)(TextField*);
    // The lambdas capture nothing, which lets them convert to the plain function pointer type and
    // share one loop. Only setTxtByLanID leaves the field unselectable.
    const struct {
        const char* name;
        Setter set;
        bool selectableAfter;
        const char* shown;
    } setters[] = {
        {"setTxtByLanID", [](TextField* f) { Language::setTxtByLanID(f, "2012,00005", {"OK"}); }, false, "Press OK now"},
        {"setTxtByValue", [](TextField* f) { Language::setTxtByValue(f, "<b>3</b>/5"); }, true, "3/5"},
        {"setTextWithSelect", [](TextField* f) { Language::setTextWithSelect(f, "<b>3</b>/5"); }, true, "3/5"},
    };
    for (const auto& s : setters) {
        auto field = std::make_shared<TextField>();
        s.set(field.get());
        EXPECT_EQ(field->text(), s.shown) << s.name;
        EXPECT_EQ(field->selectable(), s.selectableAfter) << s.name;
        // The text just set keeps the font it was set in; the default format now has the default font.
        EXPECT_EQ(field->getTextFormat().font, "Times New Roman") << s.name;
        EXPECT_EQ(field->defaultTextFormat().font, "Verdana") << s.name;
        // The same text set again picks up the default format left by the first call. This fixes
        // the order inside a setter: text first, default font second.
        s.set(field.get());
        EXPECT_EQ(field->getTextFormat().font, "Verdana") << s.name;
        s.set(nullptr);  // ignored
    }
}

TEST_F(LanguageTest, SetTextFormatChangesOnlyTheFontOfTheDefaultFormat) {
    kestoria::ConfigUtils::setXML(R"(<config><item id="DefaultFont">Verdana</item></config>)");
    auto field = std::make_shared<TextField>();
    // Colour and size are set to distinct values so that replacing the whole format, instead of
    // changing only its font, would be noticed.
    platform::TextFormat red;
    red.color = 0xFF0000;
    red.size = 30;
    field->setDefaultTextFormat(red);
    Language::setTextFormat(field.get());
    EXPECT_EQ(field->defaultTextFormat().font, "Verdana");
    EXPECT_EQ(field->defaultTextFormat().color, 0xFF0000u);
    EXPECT_EQ(field->defaultTextFormat().size, 30);
    Language::setTextFormat(nullptr);
}

