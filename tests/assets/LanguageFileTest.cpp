/*
 * Holds the packaged English texts against the ids used in the sources and against the file's own
 * rules. One test scans the source tree and looks up what it finds through Language. The other
 * walks the XML items directly, so that it can see malformed and repeated ids one by one. Both
 * work on the text the fixture reads.
 */
#include "utils/Language.h"

#include "BuildInfo.h"
#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "support/ManualClock.h"
#include "utils/XmlText.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

using kestoria::Language;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A language id: "2012," and five digits.
bool isLanguageId(std::string_view text) {
    // The length is tested first, so begin() + 5 stays within the text: "2012,18016" passes and
    // "2012,1801" does not.
    return text.size() == 10 && text.starts_with("2012,") &&
           std::all_of(text.begin() + 5, text.end(), isDigit);
}

// Every language id written in the game's sources: its constants, calls and tables alike.
std::set<std::string> idsUsedBySources() {
    const auto sources = std::filesystem::path(KESTORIA_SOURCE_ASSETS).parent_path() / "src";
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string text = platform::FileText::read(entry.path()).value_or("");
        for (auto at = text.find("2012,"); at != std::string::npos; at = text.find("2012,", at + 1)) {
            const std::string_view candidate = std::string_view(text).substr(at, 10);
            // A longer run such as "2012,180167" would otherwise pass by its first ten characters.
            // Near the end of the text substr() gives a shorter piece, which the length test
            // refuses.
            const bool digitFollows = at + 10 < text.size() && isDigit(text[at + 10]);
            if (isLanguageId(candidate) && !digitFollows) ids.emplace(candidate);
        }
    }
    return ids;
}

class LanguageFileTest : public testsupport::ManualClockTest {
protected:
    LanguageFileTest() {
        auto text = platform::FileText::read(platform::AssetsRoot::path() / "lan/EN.xml");
        EXPECT_TRUE(text) << "no lan/EN.xml under " << platform::AssetsRoot::path();
        file = text.value_or("");
        Language::setXML(file);
    }

    std::string file;
};

}  // namespace

TEST_F(LanguageFileTest, HoldsATextForEveryIdTheSourcesUse) {
    const auto ids = idsUsedBySources();
    // Proves that the scan found something; with an empty set the loop below would pass without a
    // single check.
    ASSERT_TRUE(ids.count("2012,02006")) << "the scan of the sources missed the days word of the time texts";
    for (const auto& id : ids) EXPECT_NE(Language::getLanguage(id), "") << id;
}

TEST_F(LanguageFileTest, EveryItemHasAnIdOfItsOwnAndAText) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(file.c_str()));
    std::set<std::string> seen;
    for (const pugi::xml_node& item : doc.child("lan").children("item")) {
        const std::string id = item.attribute("id").value();
        EXPECT_TRUE(isLanguageId(id)) << "malformed id " << id;
        EXPECT_TRUE(seen.insert(id).second) << "second item of " << id;
        EXPECT_NE(kestoria::XmlText::of(item), "") << "empty item " << id;
    }
    // Without items the loop never runs, so an empty or differently built file has to fail here.
    EXPECT_FALSE(seen.empty());
}
