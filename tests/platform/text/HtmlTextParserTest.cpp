/*
 * Checks the parser by turning each run it returns into a short string and comparing the list with
 * one written by hand. Most tests give expectRuns a table of markup and expected runs; it sends
 * each markup through parsed, which parses against the shared base format and has describe print
 * the runs. As describe prints only what differs from that base, an expected string names just
 * what the markup changed. The nesting and round-trip tests also call the parser directly, because
 * they look at raw run text or feed the runs to the writer.
 */
#include "platform/text/HtmlTextParser.h"

#include "platform/text/HtmlColor.h"
#include "platform/text/HtmlTextWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::HtmlTextParser;
using platform::TextFormat;
using platform::TextRun;

namespace {

// Serves both as the format given to the parser and as the one describe compares with. The two
// must stay the same, or plain text would no longer print as bare quoted text.
const TextFormat base = TextFormat::fieldDefaults();

// A run as its text in quotes and the format fields that differ from the base format.
std::string describe(const TextRun& run) {
    const TextFormat& f = run.format;
    std::string d = "\"" + run.text + "\"";
    // Fields are printed in this fixed order, not in the order of the markup: face before size in
    // a tag still reads "size=24 face=黑体". Expected strings must follow the order here.
    if (f.bold != base.bold) d += " b";
    if (f.italic != base.italic) d += " i";
    if (f.underline != base.underline) d += " u";
    // The dereferences here and below rely on a run having a value in any field that differs from
    // the base.
    if (f.color != base.color) d += " " + platform::HtmlColor::format(*f.color);
    // Printed as a whole number, so 24.0 reads "24" and a fraction would be cut off; the tables
    // use whole sizes for that reason.
    if (f.size != base.size) d += " size=" + std::to_string(static_cast<int>(*f.size));
    if (f.font != base.font) d += " face=" + *f.font;
    if (f.url != base.url) d += " url=" + *f.url;
    if (f.align != base.align) d += " align=" + std::string(platform::alignMarkupName(*f.align));
    if (f.letterSpacing != base.letterSpacing) d += " spacing=" + std::to_string(static_cast<int>(*f.letterSpacing));
    // Kerning can differ from the base in either direction, so both values have a word of their
    // own.
    if (f.kerning != base.kerning) d += *f.kerning ? " kerning" : " no-kerning";
    if (f.leading != base.leading) d += " leading=" + std::to_string(static_cast<int>(*f.leading));
    return d;
}

std::vector<std::string> parsed(const std::string& markup) {
    std::vector<std::string> out;
    for (const auto& run : HtmlTextParser::parse(markup, base)) out.push_back(describe(run));
    return out;
}

struct Case {
    std::string markup;
    std::vector<std::string> runs;
};

void expectRuns(const std::vector<Case>& cases) {
    // A failing row does not stop the rows after it, and the markup in the message tells which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(parsed(c.markup), c.runs) << c.markup;
}

}  // namespace

// Attribute values are read with either quote or none, and entities inside them are decoded, so
// a&amp;b in a link becomes a&b. Closing an inner font brings back the outer one: red, green, red
// gives three runs.
TEST(HtmlTextParser, TagsAndAttributesInAnyCaseAndQuotes) {
    expectRuns({
        {"plain text", {"\"plain text\""}},
        {"<b>bold</b> plain", {"\"bold\" b", "\" plain\""}},
        {"<B>x</B><I>y</I><U>z</U>", {"\"x\" b", "\"y\" i", "\"z\" u"}},
        {"<b><i>both</i></b>", {"\"both\" b i"}},
        {"<font color='#ff0000'>r</font><FONT COLOR=\"#00FF00\">g</FONT>", {"\"r\" #FF0000", "\"g\" #00FF00"}},
        {"<font face=\"黑体\" size='24'>big</font>", {"\"big\" size=24 face=黑体"}},
        {"<font letterSpacing=\"2\" kerning=\"1\">k</font>", {"\"k\" spacing=2 kerning"}},
        {"<font color=#123456>bare</font>", {"\"bare\" #123456"}},
        {"<a href='event:Bob'>Bob</a>", {"\"Bob\" url=event:Bob"}},
        {"<A HREF=\"http://example.com/\">site</A>", {"\"site\" url=http://example.com/"}},
        {"<a href=\"event:a&amp;b\">x</a>", {"\"x\" url=event:a&b"}},
        {"<font color='#FF0000'>r<font color='#00FF00'>g</font>r</font>", {"\"r\" #FF0000", "\"g\" #00FF00", "\"r\" #FF0000"}},
        {"<textformat leading='3'>l</textformat>", {"\"l\" leading=3"}},
    });
}

// A break is written between paragraphs, not after the last: one paragraph gives "a", but an empty
// second one gives "a\r". When the paragraphs differ in alignment the break becomes a run of its
// own, in the base format. A "\r\n" pair counts as one break.
TEST(HtmlTextParser, ParagraphsAndBreaks) {
    expectRuns({
        {"a<br>b", {"\"a\rb\""}},
        {"a<BR/>b", {"\"a\rb\""}},
        {"<p>a</p><p>b</p>", {"\"a\rb\""}},
        {"<p>a</p>", {"\"a\""}},
        {"<p>a</p><p></p>", {"\"a\r\""}},
        {"<p>a</p>b", {"\"a\rb\""}},
        {"a<p>b</p>", {"\"a\rb\""}},
        {"<P ALIGN=\"CENTER\">c</P><p align='right'>r</p>",
         {"\"c\" align=CENTER", "\"\r\"", "\"r\" align=RIGHT"}},
        {"line\nnext\r\nlast", {"\"line\rnext\rlast\""}},
    });
}

// Decimal and hexadecimal references work alike: 65 is A, hex 42 is B. A reference without its
// semicolon, a surrogate, zero, or a number above hex 10FFFF stays in the text as written. The
// no-break space literal is split before the b, which would otherwise be read as another digit of
// the hex escape.
TEST(HtmlTextParser, EntitiesAndWhatIsNotOne) {
    expectRuns({
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;", {"\"<b> & \"q\" '\""}},
        {"&#65;&#x42;&#X43;&#20013;", {"\"ABC中\""}},
        {"a&nbsp;b", {"\"a\xC2\xA0" "b\""}},
        {"&foo; &amp &#; &#xD800; &#0; &#x110000;", {"\"&foo; &amp &#; &#xD800; &#0; &#x110000;\""}},
        {"AT&T", {"\"AT&T\""}},
    });
}

// Unknown tags vanish but their content stays, while a "<" that never becomes a complete tag is
// kept as text. A closing tag that matches nothing open is skipped without ending the bold around
// it. Attribute values that cannot be read leave the format alone, yet face without a value sets
// an empty font name. Empty markup gives no runs at all.
TEST(HtmlTextParser, UnknownAndMalformedMarkupIsTextOrDropped) {
    expectRuns({
        {"<img src='http://example.com/a.png'>a<script>b</script>", {"\"ab\""}},
        {"<span class='x'>s</span><li>l</li>", {"\"sl\""}},
        {"a<!-- hidden -->c", {"\"ac\""}},
        {"<?xml version='1.0'?><!DOCTYPE x>t", {"\"t\""}},
        {"a < b > c", {"\"a < b > c\""}},
        {"x<>y", {"\"x<>y\""}},
        {"<b", {"\"<b\""}},
        {"<a href='unterminated>z", {"\"<a href='unterminated>z\""}},
        {"<!-- never closed", {"\"<!-- never closed\""}},
        {"</b>a</i>", {"\"a\""}},
        {"<b>a</i>b</b>c", {"\"ab\" b", "\"c\""}},
        {"<b>unclosed", {"\"unclosed\" b"}},
        {"<font color='red' size='-3' face>x</font>", {"\"x\" face="}},
        {"<font size='big' letterspacing='wide' kerning='maybe'>y</font>", {"\"y\""}},
        {"<<<<", {"\"<<<<\""}},
        {"<a href=\"event:x\"><a href=\"javascript:alert(1)\">js</a>back</a>",
         {"\"js\" url=javascript:alert(1)", "\"back\" url=event:x"}},
        {"", {}},
    });
}

// Markup nested past the bound keeps no more formats: the deeper tags and their closing tags are
// text, and what follows the nest reads as before it.
TEST(HtmlTextParser, TagsNestedPastTheBoundAreText) {
    const std::size_t bound = HtmlTextParser::MAX_NESTING;
    std::string deep;
    for (std::size_t i = 0; i < bound; ++i) deep += "<u>";
    // The nest is already full here, so these four tags come out as characters in the underlined
    // run.
    deep += "<b><i>x</i></b>";
    for (std::size_t i = 0; i < bound; ++i) deep += "</u>";
    EXPECT_EQ(parsed(deep + "y"), (std::vector<std::string>{"\"<b><i>x</i></b>\" u", "\"y\""}));

    // Five thousand deep, as a hostile line sends it: bounded runs, the text all there.
    std::string hostile;
    // Each pass opens two tags, ten thousand in all, and none is closed.
    for (int i = 0; i < 5000; ++i) hostile += "<font color='#ff0000'><b>";
    hostile += "z";
    const auto runs = HtmlTextParser::parse(hostile, base);
    ASSERT_LE(runs.size(), bound + 1);
    EXPECT_TRUE(runs.back().text.ends_with("<b>z"));
    // Bold comes from the <b> tags opened before the bound was reached; they are still open at the
    // end.
    EXPECT_TRUE(runs.back().format.bold.value_or(false));
}

// The chat's line markup: a paragraph of the channel's font holding name links.
TEST(HtmlTextParser, ChatLines) {
    // Left open on purpose: each row adds the line's content and the closing tags.
    const std::string font = "<P ALIGN=\"LEFT\"><FONT FACE=\"宋体\" SIZE=\"20\" COLOR=\"#66FFFF\" LETTERSPACING=\"1\" KERNING=\"0\">";
    // Alignment and kerning are missing because LEFT and 0 are already the base values.
    const std::string fmt = " #66FFFF size=20 face=宋体 spacing=1";
    // The url stands between face and spacing because describe prints it there.
    const auto link = [](const std::string& name) { return " #66FFFF size=20 face=宋体 url=event:" + name + " spacing=1"; };
    // A link inherits the font around it and adds only its url, so two names cut the first line
    // into five runs. In the second row the inner font changes the colour for the name alone, and
    // the text after it returns to #FF9966.
    expectRuns({
        {font + "[W][2012][<a href='event:Bob'>Bob</a>]whispers to[<a href='event:Al'>Al</a>]:hi</FONT></P>",
         {"\"[W][2012][\"" + fmt, "\"Bob\"" + link("Bob"), "\"]whispers to[\"" + fmt, "\"Al\"" + link("Al"),
          "\"]:hi\"" + fmt}},
        {"<P ALIGN=\"LEFT\"><FONT FACE=\"宋体\" SIZE=\"20\" COLOR=\"#FF9966\" LETTERSPACING=\"1\" KERNING=\"0\">[S][<a "
         "href='event:Bob'><font color=\"#33FF66\">Bob</font></a>][Lords]: hello &amp; bye</FONT></P>",
         {"\"[S][\" #FF9966 size=20 face=宋体 spacing=1", "\"Bob\" #33FF66 size=20 face=宋体 url=event:Bob spacing=1",
          "\"][Lords]: hello & bye\" #FF9966 size=20 face=宋体 spacing=1"}},
        // A faction outside 0 to 2 gives an empty colour: the name keeps the line's colour.
        {"<FONT COLOR=\"#CCCC66\">[S][<a href='event:X'><font color=\"\">X</font></a>]: m</FONT>",
         {"\"[S][\" #CCCC66", "\"X\" #CCCC66 url=event:X", "\"]: m\" #CCCC66"}},
    });
}

// The four renderings of a cooldown line: plain or link, with or without the time.
TEST(HtmlTextParser, CooldownLines) {
    // The space after the name belongs to the first run and must survive, since it separates name
    // and time. Bold and underline print as "b u" however the tags are nested.
    expectRuns({
        {"<b><font color=\"#66CC66\">Levy</font></b>", {"\"Levy\" b #66CC66"}},
        {"<b><font color=\"#66EEFF\">Levy </font><font color=\"#FF9966\">00:01:30</font></b>",
         {"\"Levy \" b #66EEFF", "\"00:01:30\" b #FF9966"}},
        {"<b><a href=\"event:levy\"><u><font color=\"#66CC66\">Levy</font></u></a></b>",
         {"\"Levy\" b u #66CC66 url=event:levy"}},
        {"<b><a href=\"event:levy\"><u><font color=\"#66EEFF\">Levy </font></u></a><font "
         "color=\"#66EEFF\">00:00:09</font></b>",
         {"\"Levy \" b u #66EEFF url=event:levy", "\"00:00:09\" b #66EEFF"}},
    });
}

TEST(HtmlTextParser, WrittenMarkupReadsBackTheSameRuns) {
    for (const std::string& markup : {
             std::string("<b>bold</b> <a href='event:x'><u>link</u></a> <font face='黑体' size='30' color='#ABCDEF' "
                         "letterspacing='2' kerning='1'>big</font>"),
             std::string("<p align='center'>one</p><p align='right'>two</p><p></p>"),
             std::string("<textformat leading='4'><p>led</p></textformat><p>a &lt;&amp;&gt; \"quoted\"</p>"),
         }) {
        const auto runs = HtmlTextParser::parse(markup, base);
        // Written from the parsed runs rather than the source markup, so the comparison below
        // covers the writer and the parser together.
        const std::string written = platform::HtmlTextWriter::write(runs);
        std::string text;
        for (const auto& r : runs) text += r.text;
        std::string again;
        std::vector<std::string> kept, back;
        for (const auto& r : HtmlTextParser::parse(written, base)) {
            again += r.text;
            // Runs that are just a break are left out of both lists, so a break need not keep its
            // format. The break itself is still checked: a lost "\r" would make the joined text
            // differ.
            if (r.text != "\r") back.push_back(describe(r));
        }
        for (const auto& r : runs) {
            if (r.text != "\r") kept.push_back(describe(r));
        }
        EXPECT_EQ(again, text) << written;
        EXPECT_EQ(back, kept) << written;
    }
    // The writer spells out the whole format, so one bold letter also shows the base's font, size,
    // colour and spacing. A change to the field defaults shows up here.
    EXPECT_EQ(platform::HtmlTextWriter::write(HtmlTextParser::parse("<b>x</b>", base)),
              "<P ALIGN=\"LEFT\"><FONT FACE=\"Times New Roman\" SIZE=\"12\" COLOR=\"#000000\" LETTERSPACING=\"0\" "
              "KERNING=\"0\"><B>x</B></FONT></P>");
}
