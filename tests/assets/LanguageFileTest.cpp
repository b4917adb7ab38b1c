#include "utils/Language.h"

#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "support/ManualClock.h"
#include "utils/XmlText.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

using kestoria::Language;

namespace {

// Every language id written in the game's sources: its constants, calls and tables alike.
std::set<std::string> idsUsedBySources() {
    const auto sources = std::filesystem::path(KESTORIA_SOURCE_ASSETS).parent_path() / "src";
    const std::regex languageId(R"(2012,[0-9]{5}(?![0-9]))");
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string text = platform::FileText::read(entry.path()).value_or("");
        for (std::sregex_iterator it(text.begin(), text.end(), languageId), end; it != end; ++it) ids.insert(it->str());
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
    ASSERT_TRUE(ids.count("2012,02006")) << "the scan of the sources missed the days word of the time texts";
    for (const auto& id : ids) EXPECT_NE(Language::getLanguage(id), "") << id;
}

TEST_F(LanguageFileTest, EveryItemHasAnIdOfItsOwnAndAText) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(file.c_str()));
    const std::regex wellFormed(R"(2012,[0-9]{5})");
    std::set<std::string> seen;
    for (const pugi::xml_node& item : doc.child("lan").children("item")) {
        const std::string id = item.attribute("id").value();
        EXPECT_TRUE(std::regex_match(id, wellFormed)) << "malformed id " << id;
        EXPECT_TRUE(seen.insert(id).second) << "second item of " << id;
        EXPECT_NE(kestoria::XmlText::of(item), "") << "empty item " << id;
    }
    EXPECT_FALSE(seen.empty());
}
