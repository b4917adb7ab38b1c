/*
 * Checks the nine task types: they are found by id, and each has three captions whose language ids
 * follow one another. The rows keep no text, so a caption follows whichever language table is
 * loaded at the time it is asked for.
 */
#include "models/protocol/MaidTastTypeProtocol.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

using kestoria::Language;
using kestoria::MaidTastTypeProtocol;

namespace {

class MaidTastTypeProtocolTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(MaidTastTypeProtocolTest, TypesAreFoundByIdAndCaptionedByThreeConsecutiveIds) {
    EXPECT_EQ(MaidTastTypeProtocol::getTypeById("9003,0001"), &MaidTastTypeProtocol::TYPE_9003_0001);
    EXPECT_EQ(MaidTastTypeProtocol::getTypeById("9003,0009"), &MaidTastTypeProtocol::TYPE_9003_0009);
    EXPECT_EQ(MaidTastTypeProtocol::getTypeById("9003,0010"), nullptr);
    EXPECT_EQ(MaidTastTypeProtocol::getTypeById(""), nullptr);

    // Each type N's captions are 2012,12036 + 3 (N - 1) and the two after it.
    std::string xml = "<lan>";
    // Loads 27 texts, three for each of nine types, each naming its own id so that a caption read
    // from a wrong id is visible.
    for (int id = 12036; id <= 12062; ++id)
        xml += "<item id=\"2012," + std::to_string(id) + "\">t" + std::to_string(id) + "</item>";
    Language::setXML(xml + "</lan>");
    for (std::size_t n = 1; n <= MaidTastTypeProtocol::ROW_COUNT; ++n) {
        const MaidTastTypeProtocol* row = MaidTastTypeProtocol::items[n - 1];
        // The last four characters give the padded number: 9 becomes 0009, for the id 9003,0009.
        const std::string digits = "000" + std::to_string(n);
        EXPECT_EQ(row->id(), "9003," + digits.substr(digits.size() - 4));
        // For type 9 this is 12036 + 24 = 12060, so its captions end at 12062, the last id loaded.
        const int first = 12036 + 3 * static_cast<int>(n - 1);
        EXPECT_EQ(row->labelEN(), "t" + std::to_string(first)) << n;
        EXPECT_EQ(row->labeling(), "t" + std::to_string(first + 1)) << n;
        EXPECT_EQ(row->label(), "t" + std::to_string(first + 2)) << n;
    }
}

TEST_F(MaidTastTypeProtocolTest, CaptionsAreReadAnewOnEveryUse) {
    Language::setXML(R"(<lan><item id="2012,12036">Levying</item></lan>)");
    EXPECT_EQ(MaidTastTypeProtocol::TYPE_9003_0001.labelEN(), "Levying");
    // The second table must show at once; a row that held on to its first text would still say
    // Levying.
    Language::setXML(R"(<lan><item id="2012,12036">Taxing</item></lan>)");
    EXPECT_EQ(MaidTastTypeProtocol::TYPE_9003_0001.labelEN(), "Taxing");
}
