/*
 * Checks the static building table from three sides: the way from a building id to its row, the
 * language ids the rows carry, and the texts they read through Language. The rows live as long as
 * the process and keep a text once they have found it. The text test therefore needs BUILDING_3
 * unread under any earlier table, and no table loaded when it starts.
 */
#include "models/protocol/BuidingProtocol.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <set>

using kestoria::BuidingProtocol;
using kestoria::Language;

namespace {

class BuidingProtocolTest : public testsupport::ManualClockTest {};

}  // namespace

TEST_F(BuidingProtocolTest, RowsAreFoundByTheNameBuiltFromTheBuildingId) {
    struct Case {
        std::string_view buildingId;
        const BuidingProtocol* want;
    };
    // Pointers are compared, so a hit must be the table's own row. The id has to match exactly:
    // B12 finds BUILDING_12, while a leading zero, a missing B or a number outside 1 to 28 gives
    // null.
    for (auto [id, want] : {Case{"B1", &BuidingProtocol::BUILDING_1}, Case{"B12", &BuidingProtocol::BUILDING_12},
                            Case{"B28", &BuidingProtocol::BUILDING_28}, Case{"B0", nullptr}, Case{"B29", nullptr},
                            Case{"B012", nullptr}, Case{"12", nullptr}, Case{"", nullptr}, Case{"B", nullptr}})
        EXPECT_EQ(BuidingProtocol::getByBuildingId(id), want) << id;

    // Each name carries its position, so the names are distinct and the size of the set ties the
    // number of items to ROW_COUNT.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < BuidingProtocol::items.size(); ++i) {
        const BuidingProtocol* row = BuidingProtocol::items[i];
        EXPECT_EQ(row->constantName(), "BUILDING_" + std::to_string(i + 1));
        names.insert(row->constantName());
    }
    EXPECT_EQ(names.size(), BuidingProtocol::ROW_COUNT);
}

TEST_F(BuidingProtocolTest, IdsOfTheTableIncludingSharedDescriptions) {
    EXPECT_EQ(BuidingProtocol::BUILDING_1.nameId(), "2012,15029");
    EXPECT_EQ(BuidingProtocol::BUILDING_1.infoId(), "2012,15030");
    EXPECT_EQ(BuidingProtocol::BUILDING_16.nameId(), "2012,15058");
    EXPECT_EQ(BuidingProtocol::BUILDING_26.infoId(), "2012,15084");
    // Both sets hold building numbers, i + 1, not indexes: {4, 24, 25} means BUILDING_4,
    // BUILDING_24 and BUILDING_25. Comparing whole sets also catches a row that shares a
    // description it shouldn't.
    std::set<std::size_t> shared41;
    std::set<std::size_t> shared47;
    for (std::size_t i = 0; i < BuidingProtocol::items.size(); ++i) {
        if (BuidingProtocol::items[i]->infoId() == "2012,15041") shared41.insert(i + 1);
        if (BuidingProtocol::items[i]->infoId() == "2012,15047") shared47.insert(i + 1);
    }
    EXPECT_EQ(shared41, (std::set<std::size_t>{2, 5, 7, 8, 12, 14, 15, 17, 19, 22}));
    EXPECT_EQ(shared47, (std::set<std::size_t>{4, 24, 25}));
}

TEST_F(BuidingProtocolTest, TextsAreReadOnFirstUseAndKept) {
    EXPECT_EQ(BuidingProtocol::BUILDING_3.name(), "");  // no table yet: asked again later
    Language::setXML(R"(<lan><item id="2012,15042">Barracks</item><item id="2012,15043">Trains soldiers</item></lan>)");
    EXPECT_EQ(BuidingProtocol::BUILDING_3.name(), "Barracks");
    EXPECT_EQ(BuidingProtocol::BUILDING_3.info(), "Trains soldiers");
    // This table gives the same id another text; the row still answers Barracks because its first
    // non-empty read was kept.
    Language::setXML(R"(<lan><item id="2012,15042">Other</item></lan>)");
    EXPECT_EQ(BuidingProtocol::BUILDING_3.name(), "Barracks");

    EXPECT_EQ(BuidingProtocol::BUILDING_27.name(), "");
    EXPECT_EQ(BuidingProtocol::BUILDING_27.info(), "");
    EXPECT_EQ(BuidingProtocol::BUILDING_28.name(), "");
}
