/*
 * Reads the tab lists of ViewSubDataProtocol and marks them with InitData. The features that count
 * as unlocked come from the system proxy of the ModelLocator singleton, so each test that marks
 * rows first sets its own table through unlock. The marks are written into the list passed in,
 * which is why the tests may ignore the return value and read the list they already hold.
 */
#include "models/protocol/ViewSubDataProtocol.h"

#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "support/ManualClock.h"
#include "utils/Language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kestoria::Language;
using kestoria::ModelLocator;
using kestoria::ViewSubDataProtocol;
using platform::Value;

namespace {

class ViewSubDataProtocolTest : public testsupport::ManualClockTest {
protected:
    // Builds a table with one single-column row per feature id. Each call hands over a whole new
    // table, and ids from an earlier call no longer count.
    static void unlock(std::initializer_list<const char*> ids) {
        Value table = Value::array({});
        for (const char* id : ids) table.push(Value::array({id}));
        ModelLocator::Instance().systerProxy().setPanelShowData(table);
    }
    // Collects one field of every row as text, so a Boolean such as "enabled" is compared as
    // "true" or "false".
    static std::vector<std::string> column(const Value& list, const char* key) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < list.size(); ++i) out.push_back(list[i][key].toString());
        return out;
    }
};

}  // namespace

TEST_F(ViewSubDataProtocolTest, RowsGiveLabelPageClassAndFeatureInTabOrder) {
    Language::setXML(R"(<lan><item id="2012,10001">Formation</item><item id="2012,10002">Enlist</item></lan>)");
    const Value army = ViewSubDataProtocol::Army_Sub_View_Data();
    EXPECT_EQ(column(army, "classRef"),
              (std::vector<std::string>{"FormationView", "EnlistView", "TechView", "RankUpView", "SlaveView"}));
    // The enlist tab is unlocked by mobilizing, not by the building row of enlisting.
    EXPECT_EQ(column(army, "protocol"),
              (std::vector<std::string>{"3002,0401", "3002,0403", "3002,0402", "3002,0404", "3002,0405"}));
    EXPECT_EQ(army[0]["label"].toString(), "Formation");
    EXPECT_EQ(army[1]["label"].toString(), "Enlist");
    // The language table above holds only the first two labels; a missing one reads as empty text
    // and the row stays in the list.
    EXPECT_EQ(army[2]["label"].toString(), "");  // not in the table

    const Value topUp = ViewSubDataProtocol::TopUp_Sub_View_Data();
    // Both tabs hang on the same feature, so they unlock together.
    EXPECT_EQ(column(topUp, "protocol"), (std::vector<std::string>{"3002,5003", "3002,5003"}));
    EXPECT_EQ(column(ViewSubDataProtocol::Worship_Sub_view_Data(), "classRef"),
              (std::vector<std::string>{"WorshipView"}));
}

TEST_F(ViewSubDataProtocolTest, InitDataMarksTheSharedRowsByTheUnlockedFeaturesOfTheMoment) {
    unlock({"3002,0302", "3002,0301"});
    const Value store = ViewSubDataProtocol::InitData(ViewSubDataProtocol::Store_Sub_View_Data());
    // Two unlocked ids enable two of the five rows, the first and the third; the others are set to
    // "false" rather than left without a mark.
    EXPECT_EQ(column(store, "enabled"), (std::vector<std::string>{"true", "false", "true", "false", "false"}));
    // The list is one shared array: a later read sees the marks, and a later InitData re-marks it.
    EXPECT_TRUE(ViewSubDataProtocol::Store_Sub_View_Data() == store);
    unlock({"3002,0304"});
    ViewSubDataProtocol::InitData(ViewSubDataProtocol::Store_Sub_View_Data());
    // Read through the value taken before the second InitData: rows one and three have lost their
    // marks and only the fifth is enabled.
    EXPECT_EQ(column(store, "enabled"), (std::vector<std::string>{"false", "false", "false", "false", "true"}));
}

TEST_F(ViewSubDataProtocolTest, InitDataOfOtherListsAndOfNothing) {
    unlock({"3002,0001"});
    // Null comes back as null, so a caller needs no check of its own before passing a list on.
    EXPECT_TRUE(ViewSubDataProtocol::InitData(Value()).isNull());
    // A menu's own rows: one without a feature is disabled.
    Value rows = Value::array({Value::object({{"protocol", "3002,0001"}}), Value::object({{"label", "x"}})});
    ViewSubDataProtocol::InitData(rows);
    EXPECT_EQ(column(rows, "enabled"), (std::vector<std::string>{"true", "false"}));
}
