/*
 * Feeds faulty skin XML to AssetLibrary and checks the errors it returns, by file, line and
 * wording, and which classes can still be found afterwards. Single faults come from a table, each
 * loaded into a fresh library beside a good class. Broken files, the size and depth limits and the
 * loading of a folder have tests of their own, where one library takes several loads in turn. The
 * free describe() serves the failure output, so that a wrong result shows the whole error list.
 */
#include "platform/assets/AssetLibrary.h"

#include "support/TempFolder.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::AssetLibrary;
using platform::SkinError;

namespace {

// Joins the errors one to a line; an empty list gives an empty string.
std::string describe(const std::vector<SkinError>& errors) {
    std::string out;
    for (const auto& e : errors) out += e.describe() + "\n";
    return out;
}

}  // namespace

// Each body starts on line 3 of its file, after a good class that must load all the same.
TEST(AssetLibraryFaults, AreReportedWithFileAndLineAndLeaveTheClassOut) {
    const struct {
        std::string body;
        // Counted in the whole file, so line n of a body is n + 2: the second "bg" stands on the
        // third line of its body and is reported at 5. Stray text is reported at the class around
        // it, 3, not at the line of the words, and a cycle at the first class in it.
        int line;
        // A part of the message, without the file and line, which SkinError holds in fields of
        // their own.
        std::string says;
    } cases[] = {
        {"<widget name=\"w\"/>", 3, "unknown element <widget>"},
        {"<class name=\"c\" kind=\"widget\"/>", 3, "unknown kind \"widget\""},
        {"<class kind=\"sprite\"/>", 3, "a class needs a name"},
        {"<class name=\"c\">\n<text name=\"t\" widht=\"10\" width=\"10\" height=\"10\"/>\n</class>", 4,
         "unknown attribute \"widht\" on <text>"},
        {"<class name=\"c\" x=\"3\"/>", 3, "unknown attribute \"x\" on <class>"},
        {"<class name=\"c\">\n<text name=\"t\" width=\"10\"/>\n</class>", 4, "a <text> needs a width and a height"},
        {"<class name=\"c\" fill=\"#FFFFFF\"/>", 3, "a fill or an outline needs a width and a height"},
        {"<class name=\"c\" frames=\"2\">\n<shape name=\"s\" span=\"3\" width=\"1\" height=\"1\"/>\n</class>", 4,
         "span \"3\" is not within frames 1 to 2"},
        {"<class name=\"c\" frames=\"2\">\n<shape name=\"s\" span=\"2-1\" width=\"1\" height=\"1\"/>\n</class>", 4,
         "span \"2-1\""},
        {"<class name=\"c\" kind=\"button\" width=\"1\" height=\"1\" frames=\"3\"/>", 3, "a button has four frames"},
        {"<class name=\"c\" frames=\"3\">\n<shape name=\"bg\" span=\"1-2\" width=\"1\" height=\"1\"/>\n<shape "
         "name=\"bg\" span=\"2-3\" width=\"1\" height=\"1\"/>\n</class>",
         5, "a second \"bg\" on the same frames"},
        {"<class name=\"c\">\n<label name=\"l\" frame=\"1\"/>\n</class>", 4, "<label> cannot stand inside <class>"},
        {"<class name=\"c\" frames=\"2\">\n<label name=\"l\" frame=\"3\"/>\n</class>", 4, "a label has a name and a frame"},
        {"<class name=\"c\" frames=\"0\"/>", 3, "frames \"0\" is not a number within 1 to 10000"},
        {"<class name=\"c\" frames=\"1.5\"/>", 3, "frames is a whole number"},
        {"<class name=\"c\">\n<shape name=\"s\" x=\"abc\" width=\"1\" height=\"1\"/>\n</class>", 4, "x \"abc\" is not a number"},
        {"<class name=\"c\">\n<shape name=\"s\" fill=\"red\" width=\"1\" height=\"1\"/>\n</class>", 4,
         "fill \"red\" is not a colour"},
        {"<class name=\"c\">\n<text name=\"t\" width=\"1\" height=\"1\" bold=\"yes\"/>\n</class>", 4,
         "bold is \"true\" or \"false\""},
        {"<class name=\"c\">\n<text name=\"t\" width=\"1\" height=\"1\" autoSize=\"top\"/>\n</class>", 4,
         "unknown autoSize \"top\""},
        {"<class name=\"c\">\nstray words\n</class>", 3, "text inside <class>"},
        {"<class name=\"c\" kind=\"shape\" width=\"1\" height=\"1\">\n<shape name=\"s\" width=\"1\" "
         "height=\"1\"/>\n</class>",
         4, "<shape> cannot stand inside <class>"},
        {"<class name=\"c\">\n<instance name=\"i\" class=\"nope.Missing\"/>\n</class>", 4,
         "the library has no class \"nope.Missing\""},
        {"<class name=\"c\">\n<instance name=\"i\"/>\n</class>", 4, "an instance names its class"},
        {"<family pattern=\"hero_face_\"/>", 3, "a family's pattern holds one \"*\""},
        {"<family pattern=\"face_*\">\n<pool/>\n</family>", 4, "a pool holds at least one object"},
        {"<class name=\"c\">\n<pool name=\"p\"><shape width=\"1\" height=\"1\"/></pool>\n</class>", 4,
         "unknown attribute \"name\" on <pool>"},
        {"<class name=\"c\">\n<pool>\n<label name=\"l\" frame=\"1\"/>\n</pool>\n</class>", 5,
         "<label> cannot stand inside <pool>"},
        {"<class name=\"c\">\n<pool>\n<instance class=\"nope.Missing\"/>\n</pool>\n</class>", 5,
         "the library has no class \"nope.Missing\""},
        {"<class name=\"ok.Class\"/>", 3, "a second \"ok.Class\" (the first is in test.xml:2)"},
        {"<class name=\"a\">\n<instance name=\"b\" class=\"b\"/>\n</class>\n<class name=\"b\">\n<instance name=\"a\" "
         "class=\"a\"/>\n</class>",
         3, "instances nest in a cycle: \"a\" > \"b\" > \"a\""},
        {"<family pattern=\"icon_*\">\n<instance name=\"self\" class=\"icon_1\"/>\n</family>", 3,
         "instances nest in a cycle: \"icon_*\" > \"icon_*\""},
    };
    for (const auto& c : cases) {
        // A new library for each case, since the bodies reuse the name "c" and each load brings
        // its own "ok.Class"; what one case leaves behind must not meet the next.
        AssetLibrary library;
        // Has to exist before the load, because the trace line looked for below is written while
        // the text is being loaded.
        testsupport::TraceCapture trace;
        const auto errors =
            library.loadText("<skins>\n<class name=\"ok.Class\"/>\n" + c.body + "\n</skins>", "test.xml");
        // Stops here on an empty list, as front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.body;
        EXPECT_EQ(errors.front().file, "test.xml");
        // Just the first error is compared; how many follow it is left open.
        EXPECT_EQ(errors.front().line, c.line) << describe(errors);
        EXPECT_NE(errors.front().message.find(c.says), std::string::npos) << describe(errors);
        EXPECT_TRUE(trace.mentions("test.xml:" + std::to_string(c.line) + ": ")) << c.body;
        EXPECT_TRUE(library.has("ok.Class")) << c.body;
        // The faulty bodies mostly call their class "c", and the cycle uses "a"; for a body with
        // neither name these two checks hold anyway.
        EXPECT_FALSE(library.has("c")) << c.body;
        EXPECT_FALSE(library.has("a")) << c.body;
    }
}

// The error list is of one load alone: the counts below start afresh with each call although the
// library is the same.
TEST(AssetLibraryFaults, BrokenFilesAndOversizedOrDeepTreesLoadNothingOfThem) {
    AssetLibrary library;
    auto errors = library.loadText("<skins>\n<class name=\"x\">\n</skins>", "broken.xml");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().line, 3);
    EXPECT_NE(errors.front().message.find("not well-formed XML"), std::string::npos);
    EXPECT_FALSE(library.has("x"));

    // Well-formed this time, so the one fault left to report is the name of the root.
    errors = library.loadText("<library><class name=\"x\"/></library>", "other.xml");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("the root element is <skins>"), std::string::npos);

    // 101 objects, then 100 instances of it: more than the limit.
    std::string xml = "<skins>\n<class name=\"row\">";
    for (int i = 0; i < 100; ++i) xml += "<shape width=\"1\" height=\"1\"/>";
    xml += "</class>\n<class name=\"grid\">";
    // 100 instances of 101 objects make 10100, past the limit of 10000 even before "grid" counts
    // itself, while "row" with its 101 stays well within it.
    for (int i = 0; i < 100; ++i) xml += "<instance class=\"row\"/>";
    xml += "</class>\n<class name=\"holder\"><instance class=\"grid\"/></class>\n</skins>";
    errors = library.loadText(xml, "big.xml");
    EXPECT_TRUE(library.has("row"));
    EXPECT_FALSE(library.has("grid"));
    EXPECT_FALSE(library.has("holder"));  // its instance's class was left out
    ASSERT_EQ(errors.size(), 2u) << describe(errors);
    EXPECT_EQ(errors[0].describe(), "big.xml:3: \"grid\" is more than 10000 objects");
    EXPECT_EQ(errors[1].describe(), "big.xml:4: the library has no class \"grid\"");

    // 70 sprites inside one another, 6 more than the 64 levels allowed, and properly closed so
    // that the depth is the one fault.
    std::string deep = "<skins><class name=\"deep\">";
    for (int i = 0; i < 70; ++i) deep += "<sprite>";
    for (int i = 0; i < 70; ++i) deep += "</sprite>";
    deep += "</class></skins>";
    errors = library.loadText(deep, "deep.xml");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().message.find("nested deeper than 64"), std::string::npos);
    EXPECT_FALSE(library.has("deep"));
}

TEST(AssetLibraryFaults, AFolderLoadsAsOneAcrossItsFiles) {
    testsupport::TempFolder folder;
    // Its instance names a class of the other file. As the duplicate is the single error expected,
    // that reference must not be reported as missing.
    folder.write("b.xml", "<skins>\n<class name=\"b.Holder\"><instance name=\"a\" class=\"a.Part\"/></class>\n</skins>");
    // Written second but expected to count as first, so the outcome must not hang on the order in
    // which the files were made.
    folder.write("a.xml", "<skins>\n<class name=\"a.Part\" kind=\"sprite\" width=\"5\" height=\"5\"/>\n<class name=\"b.Holder\"/>\n</skins>");
    // Good skin XML inside, so nothing but the file's extension can keep it out.
    folder.write("notes.txt", "<skins><class name=\"ignored\"/></skins>");
    AssetLibrary library;
    const auto errors = library.loadFolder(folder.path());
    ASSERT_EQ(errors.size(), 1u) << describe(errors);
    EXPECT_EQ(errors.front().describe(), "b.xml:2: a second \"b.Holder\" (the first is in a.xml:3)");
    EXPECT_TRUE(library.has("a.Part"));
    EXPECT_FALSE(library.has("ignored"));
    // The width tells the two apart: the holder in a.xml is empty, the one in b.xml has a part 5
    // wide.
    EXPECT_EQ(library.create("b.Holder")->width(), 0);  // the first one, from a.xml

    const auto missing = library.loadFolder(folder.path() / "none");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing.front().line, 0);
}
