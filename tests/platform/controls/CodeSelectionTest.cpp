#include "platform/controls/Carousel.h"
#include "platform/controls/TileList.h"

#include "support/ControlEvents.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::DataProvider;
using platform::ListItem;
using platform::Value;

namespace {

class CodeSelectionTest : public testsupport::StageTest {};

// A selection set by code raises nothing, unless the tile list or carousel reports it; then
// only a real change is reported.
template <class Control>
void checkCodeSelection(const std::string& name) {
    for (const bool reports : {false, true}) {
        auto control = std::make_shared<Control>();
        control->setDataProvider(
            std::make_shared<DataProvider>(std::vector<ListItem>{Value("a"), Value("b"), Value("c")}));
        testsupport::ControlEvents events(*control);
        EXPECT_FALSE(control->reportsCodeSelection()) << name << ": off unless asked";
        control->setReportsCodeSelection(reports);
        const std::string what = name + (reports ? " reporting" : " silent");
        control->setSelectedIndex(1);
        control->setSelectedIndex(1);
        EXPECT_EQ(control->selectedIndex(), 1) << what;
        EXPECT_EQ(events.changes(), reports ? 1 : 0) << what;
        control->setSelectedIndex(7);  // outside the items: none
        EXPECT_EQ(control->selectedIndex(), -1) << what;
        EXPECT_EQ(events.changes(), reports ? 2 : 0) << what;
        // A refill clears silently; selecting the same place again counts as a change.
        control->setSelectedIndex(2);
        control->dataProvider()->removeAll();
        control->dataProvider()->addItems({Value("a"), Value("b"), Value("c")});
        control->setSelectedIndex(2);
        EXPECT_EQ(events.changes(), reports ? 4 : 0) << what;
    }
}

}  // namespace

TEST_F(CodeSelectionTest, TheTileListAndTheCarouselReportCodeSelectionOnlyWhenAsked) {
    checkCodeSelection<platform::TileList>("tile list");
    checkCodeSelection<platform::Carousel>("carousel");
}
