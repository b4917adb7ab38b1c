/*
 * Swipes, taps and drives a Carousel of three items on a stage with simulated time, and checks the
 * selection, the events and where the strip of cards stands. An item is 365 wide with a gap of 10,
 * so item n is shown when the strip is at -375 * n. Selection and events are checked right after
 * the input, while the position needs advance() to let the slide finish.
 */
#include "platform/controls/Carousel.h"

#include "support/ControlEvents.h"
#include "support/StageTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Carousel;
using platform::DataProvider;
using platform::Ease;
using platform::ListItem;
using platform::Value;

namespace {

class CarouselTest : public testsupport::StageTest {
protected:
    CarouselTest() {
        carousel->setSize(365, 500);
        carousel->setGap(10);
        // Turns off selection by tapping; swipes and calls from code still select.
        carousel->setSelectable(false);
        carousel->setDataProvider(
            std::make_shared<DataProvider>(std::vector<ListItem>{Value("a"), Value("b"), Value("c")}));
        carousel->setX(10);
        carousel->setY(60);
        stage->addChild(carousel);
    }

    // Where the strip of cards stands.
    [[nodiscard]] double stripX() const { return carousel->cellAt(0)->parent()->x(); }

    std::shared_ptr<Carousel> carousel = std::make_shared<Carousel>();
    // Declared after the carousel it listens to. It records from the start, so a test clears it to
    // look at one step alone.
    testsupport::ControlEvents events{*carousel};
};

}  // namespace

TEST_F(CarouselTest, ASwipeSelectsTheNextOrPreviousItemStaysAtTheEndsAndAlwaysTurnsThePage) {
    carousel->setSelectedIndex(0);
    struct Step {
        std::string what;
        int direction;  // of the finger: -1 left (forward), +1 right (back)
        int selected;
        std::vector<std::string> events;
    };
    const std::vector<Step> steps = {
        {"back on the first item", +1, 0, {"page-1"}},
        {"forward", -1, 1, {"change", "page0"}},
        {"forward to the last", -1, 2, {"change", "page0"}},
        {"forward on the last item", -1, 2, {"page0"}},
        {"back", +1, 1, {"change", "page-1"}},
    };
    for (const Step& s : steps) {
        events.clear();
        ui.swipe(*carousel, s.direction);
        EXPECT_EQ(carousel->selectedIndex(), s.selected) << s.what;
        // "change" comes only if the selection moved, and before the page event. At either end the
        // page event comes alone, -1 for back and 0 for forward.
        EXPECT_EQ(events.seen(), s.events) << s.what;
        advance(500);
        // The third step, for example, selects item 2 and must bring the strip to -750; the fourth
        // leaves it there.
        EXPECT_EQ(stripX(), -375 * s.selected) << s.what << ": slid to the selected item";
    }
}

TEST_F(CarouselTest, SlidesToAnItemSelectedByCodeWithItsEasing) {
    carousel->setSlide(1000, Ease::linear);
    carousel->setSelectedIndex(2);
    // The shown index is the target from the start of the slide, not the card passing by.
    EXPECT_EQ(carousel->shownIndex(), 2);
    advance(500);
    EXPECT_TRUE(carousel->sliding());
    // Linear easing over 1000 ms: after 500 ms the strip is half way to -750.
    EXPECT_DOUBLE_EQ(stripX(), -375);
    advance(500);
    EXPECT_EQ(stripX(), -750);
    EXPECT_FALSE(carousel->sliding());
    // Only the shown item takes the pointer: the others lie outside the box.
    EXPECT_EQ(stage->targetAt(ui.centreOf(*carousel)), carousel->cellAt(2).get());
    // Tapping an item does not select it here.
    ui.tap(*carousel->cellAt(2));
    // Nothing was cleared in this test, so this also shows that selecting by code sent no event.
    EXPECT_TRUE(events.seen().empty());

    // A shorter list shows its last item.
    carousel->setDataProvider(std::make_shared<DataProvider>(std::vector<ListItem>{Value("x")}));
    // Index 2 no longer exists, so it falls back to 0, and the strip stands there at once, with no
    // time advanced.
    EXPECT_EQ(carousel->shownIndex(), 0);
    EXPECT_EQ(stripX(), 0);
}

TEST_F(CarouselTest, AVerticalSwipeDoesNothingAndCellsKnowTheirPlace) {
    const auto at = ui.centreOf(*carousel);
    ui.pressAt(at);
    // Moves 100 up with x unchanged, so there is no sideways travel to count as a swipe.
    ui.moveTo({at.x, at.y - 100});
    ui.release();
    EXPECT_TRUE(events.seen().empty());
    EXPECT_EQ(carousel->cellAt(1)->listData().index, 1);
    // The cell holds its owner weakly, so it does not keep the carousel alive; lock() gives the
    // pointer to compare.
    EXPECT_EQ(carousel->cellAt(1)->listData().owner.lock(), carousel);
    EXPECT_EQ(carousel->cellAt(1)->cellWidth(), 365);
    // One width and one gap: 365 + 10, measured within the strip and so the same wherever it has
    // slid.
    EXPECT_EQ(carousel->cellAt(1)->x(), 375);
}
