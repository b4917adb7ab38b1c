/*
 * Covers the warehouse item record: filling it from a server row, building the marker cells for
 * slots, and deriving its list and bind labels. get_list_label() does more than return text, as it
 * also refreshes the tooltip state, so the tests call it before they read the flags.
 */
#include "views/store/info/StorageGoodInfo.h"

#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

using kestoria::Language;
using kestoria::StorageGoodInfo;
using platform::Value;

namespace {

// Adds nothing to its base, which supplies the clock setup for each test.
class StorageGoodInfoTest : public testsupport::ManualClockTest {};

// Sets only what the label depends on and leaves all other fields at their defaults.
std::shared_ptr<StorageGoodInfo> named(std::string name, bool temporary = false) {
    auto item = std::make_shared<StorageGoodInfo>();
    item->equipName = std::move(name);
    item->isTempSave = temporary;
    return item;
}

}  // namespace

TEST_F(StorageGoodInfoTest, WarehouseRowFillsEveryColumn) {
    // All 23 columns are filled, and the numbers include a fractional gold amount and an expiry
    // too large for a 32-bit integer, so a narrowing conversion would be noticed.
    const auto item = StorageGoodInfo::fromWarehouseRow(Value::array({
        "e1", "5001,0002", "Sword", "7004,0003", "7003,0001", "Sharp", 12, 3, "7002,0001", 40, "7002,0002", 5,
        900, true, 2, 10, true, 1.5e12, 1, 250.5, true, 2, 17}));
    EXPECT_EQ(item->equipID, "e1");
    EXPECT_EQ(item->equipNmuber, "5001,0002");
    EXPECT_EQ(item->equipName, "Sword");
    EXPECT_EQ(item->equipRate, "7004,0003");
    EXPECT_EQ(item->position, "7003,0001");
    EXPECT_EQ(item->equipInterduce, "Sharp");
    // The row holds the number 12 here, while the field is text, so the conversion is tested too.
    EXPECT_EQ(item->equipLevelDemand, "12");
    EXPECT_EQ(item->equipStrengthLevel, 3);
    EXPECT_EQ(item->equipMajorAttribute, "7002,0001");
    EXPECT_EQ(item->equipMajorAttributeValue, 40);
    EXPECT_EQ(item->equipSubAttribute, "7002,0002");
    EXPECT_EQ(item->equipSubAttributeValue, 5);
    EXPECT_EQ(item->equipBuyPrice, 900);
    EXPECT_TRUE(item->isPiece);
    EXPECT_EQ(item->currentPiecesCount, 2);
    EXPECT_EQ(item->piecesTotalCount, 10);
    EXPECT_TRUE(item->isTempSave);
    EXPECT_EQ(item->overTime, 1.5e12);
    EXPECT_EQ(item->bindState, 1);
    // No column feeds this field, so it keeps its default even with a full row.
    EXPECT_EQ(item->upBindTime, 0);
    EXPECT_EQ(item->degradeGainGold, 250.5);
    EXPECT_TRUE(item->isEnchant);
    EXPECT_EQ(item->enchantClass, 2);
    EXPECT_EQ(item->enchantValue, 17);
    EXPECT_EQ(item->get_good_number(), "5001,0002");
    EXPECT_EQ(item->get_good_rate(), "7004,0003");

    // Columns past the end of a short row leave text empty, numbers at zero and flags false.
    const auto shortRow = StorageGoodInfo::fromWarehouseRow(Value::array({"e2", "5001,0003"}));
    EXPECT_EQ(shortRow->equipNmuber, "5001,0003");
    EXPECT_EQ(shortRow->equipName, "");
    EXPECT_EQ(shortRow->overTime, 0);
    EXPECT_FALSE(shortRow->isTempSave);
}

// The limit counts UTF-16 units, not bytes or characters. A pair after 23 letters ends exactly at
// unit 25 and stays, while after 24 letters it would end at 26 and is dropped whole, leaving 24
// units before the "(...)".
TEST_F(StorageGoodInfoTest, LabelIsCutAfter25UnitsNeverInsideASurrogatePair) {
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
        bool tooltip;
    };
    const std::string name25(25, 'a');
    const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E, two units
    const Case cases[] = {
        {"25 units whole", name25, name25, false},
        {"26 units cut", name25 + "b", name25 + "(...)", true},
        {"pair across the cut", std::string(24, 'a') + clef + "b", std::string(24, 'a') + "(...)", true},
        {"pair before the cut", std::string(23, 'a') + clef + "bc", std::string(23, 'a') + clef + "(...)", true},
        {"empty", "", "", false},
    };
    for (const auto& c : cases) {
        auto item = named(c.name);
        // Must come first: this call sets the tooltip flag and the label that the next lines read.
        EXPECT_EQ(item->get_list_label(), c.shown) << c.what;
        EXPECT_EQ(item->tooltip, c.tooltip) << c.what;
        // The tooltip text is the full name when the list shows a cut one, and empty when nothing
        // was cut.
        EXPECT_EQ(item->label(), c.tooltip ? c.name : "") << c.what;
        EXPECT_FALSE(item->isImg()) << c.what;
    }
}

// Two reasons can raise the tooltip, the temporary storage and a cut name. The image flag follows
// the storage alone.
TEST_F(StorageGoodInfoTest, TemporaryStoreSetsBothFlagsAndLongNameWinsTheLabel) {
    auto item = named("Shield", true);
    EXPECT_EQ(item->get_list_label(), "Shield");
    EXPECT_EQ(item->label(), "Temp save");
    EXPECT_TRUE(item->tooltip);
    EXPECT_TRUE(item->isImg());

    // The next label call must also take the flags back, since an item can leave the temporary
    // storage.
    item->isTempSave = false;
    EXPECT_EQ(item->get_list_label(), "Shield");
    EXPECT_FALSE(item->tooltip);
    EXPECT_FALSE(item->isImg());

    // With both reasons present the full name of 30 letters replaces "Temp save", while the image
    // flag stays set.
    auto longTemp = named(std::string(30, 'x'), true);
    EXPECT_EQ(longTemp->get_list_label(), std::string(25, 'x') + "(...)");
    EXPECT_EQ(longTemp->label(), std::string(30, 'x'));
    EXPECT_TRUE(longTemp->tooltip);
    EXPECT_TRUE(longTemp->isImg());
}

// A slot cell has an empty equipID and its marker in equipNmuber, which is how cells() in the
// store fixture tells slots from items. The temporary flag is set although no item is there.
TEST_F(StorageGoodInfoTest, PlaceholderCellsAreDefaultsWithMarkerAndTemporaryFlag) {
    for (auto marker : {StorageGoodInfo::FREE_SLOT, StorageGoodInfo::LOCKED_SLOT}) {
        const auto cell = StorageGoodInfo::placeholder(marker);
        EXPECT_EQ(cell->equipNmuber, marker);
        EXPECT_TRUE(cell->isTempSave);
        EXPECT_EQ(cell->equipID, "");
        EXPECT_EQ(cell->equipStrengthLevel, 0);
        EXPECT_EQ(cell->bindState, 0);
    }
    // The warehouse tests compare with these literal strings, so a changed marker has to be
    // changed there as well.
    EXPECT_EQ(StorageGoodInfo::FREE_SLOT, "kongGe");
    EXPECT_EQ(StorageGoodInfo::LOCKED_SLOT, "suoGe");
}

TEST_F(StorageGoodInfoTest, BindLabelByBindState) {
    // Loads just the two texts needed, so the expected labels do not depend on the app's own
    // language data.
    Language::setXML(R"(<lan><item id="2012,07011">Bind</item><item id="2012,07016">Unbind</item></lan>)");
    StorageGoodInfo item;
    // States other than 0 and 1 give an empty label, on both sides of the valid range.
    for (auto [state, want] : {std::pair{0, "Bind"}, std::pair{1, "Unbind"}, std::pair{2, ""}, std::pair{-1, ""}}) {
        item.bindState = state;
        EXPECT_EQ(item.bindLabel(), want) << state;
    }
}
