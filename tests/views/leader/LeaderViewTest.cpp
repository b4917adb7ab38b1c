#include "views/leader/LeaderView.h"

#include "classes/GameApp.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/ScreenTest.h"
#include "utils/Language.h"
#include "views/leader/LeaderStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace leadertest {
namespace {

class LeaderViewTest : public testsupport::ScreenTest {
protected:
    std::shared_ptr<kestoria::LeaderView> view = std::make_shared<kestoria::LeaderView>();

    // The plain text of a field below the clip, "-" when there is no such field on the frame.
    [[nodiscard]] std::string text(std::string_view path) const {
        const auto field = ui.find(*view->dis(), path);
        return field ? ui.textOf(*field) : "-";
    }
    [[nodiscard]] static std::string lan(std::string_view id) {
        auto plain = kestoria::Language::getLanguage(id);
        for (const char* tag : {"<u>", "</u>"}) {
            for (auto at = plain.find(tag); at != std::string::npos; at = plain.find(tag)) {
                plain.erase(at, std::string_view(tag).size());
            }
        }
        return plain;
    }
};

// A step plays its frame, stopped, with that frame's panel filled: the info panels, the item
// cards of frame 3 (no footnote), the clip's own texts on frame 5, the titled panels (frames 22
// to 30 with an empty title), frame 27's two lines, and the same texts for steps 505 and 506.
TEST_F(LeaderViewTest, EachStepShowsItsFrameAndTexts) {
    const struct {
        const kestoria::LeaderStep& step;
        std::map<std::string, std::string> texts;  // path -> language id ("" the empty text)
    } cases[] = {
        {kestoria::LeaderStep::STEP_1, {{"item_mc1/s_info", "2012,21005"}, {"item_mc1/s_ps", "2012,21012"}}},
        {kestoria::LeaderStep::STEP_3,
         {{"info_mc3/item1/s_info", "2012,21007"},
          {"info_mc3/item2/s_info", "2012,21008"},
          {"info_mc3/item3/s_info", "2012,21009"},
          {"info_mc3/item4/s_info", "2012,21010"},
          {"item_mc1/s_ps", "-"}}},
        {kestoria::LeaderStep::STEP_5,
         {{"s_enemyStatus", "2012,21013"},
          {"s_defeatedEnemy", "2012,21014"},
          {"s_nextEnemy", "2012,21015"},
          {"s_distantEnemy", "2012,21016"},
          {"s_hint", "2012,21017"},
          {"s_ps", "2012,21012"}}},
        {kestoria::LeaderStep::STEP_10,
         {{"item_mc2/s_title", "2012,21022"},
          {"item_mc2/s_text1", "2012,21023"},
          {"item_mc2/s_text2", "2012,21024"},
          {"item_mc2/s_link", "2012,21025"},
          {"item_mc2/s_ps", "2012,21012"}}},
        {kestoria::LeaderStep::STEP_11,
         {{"item_mc3/s_title", "2012,21026"},
          {"item_mc3/s_link1", "2012,21029"},
          {"item_mc3/s_link2", "2012,21030"}}},
        {kestoria::LeaderStep::STEP_17, {{"item_mc2/s_title", "2012,21040"}, {"item_mc2/s_link", "2012,21043"}}},
        {kestoria::LeaderStep::STEP_20,
         {{"item_mc4/s_title", "2012,21022"}, {"item_mc4/s_text1", "2012,21050"}, {"item_mc4/s_text2", "2012,21051"}}},
        {kestoria::LeaderStep::STEP_201, {{"item_mc2/s_title", ""}, {"item_mc2/s_link", "2012,21055"}}},
        {kestoria::LeaderStep::STEP_502,
         {{"item_mc2/s_title", ""},
          {"item_mc2/s_text1", "2012,21065"},
          {"item_mc2/s_text2", "2012,21066"},
          {"item_mc2/s_link", "2012,21067"}}},
        {kestoria::LeaderStep::STEP_505,
         {{"item_mc3/s_title", ""},
          {"item_mc3/s_text1", "2012,21072"},
          {"item_mc3/s_text2", "2012,21073"},
          {"item_mc3/s_link1", "2012,21029"},
          {"item_mc3/s_link2", "2012,21059"}}},
        {kestoria::LeaderStep::STEP_506,
         {{"item_mc3/s_text1", "2012,21072"}, {"item_mc3/s_link2", "2012,21059"}}},
    };
    for (const auto& c : cases) {
        view->playStep(c.step);
        EXPECT_EQ(view->clip()->currentFrame(), c.step.frame) << c.step.id;
        EXPECT_FALSE(view->clip()->isPlaying()) << c.step.id;
        for (const auto& [path, id] : c.texts) {
            EXPECT_EQ(text(path), id == "-" ? "-" : lan(id)) << c.step.id << " " << path;
        }
    }
}

// Every step's frame fills every text of the panel it shows (its title too, but on frames 22 to
// 30, whose title is empty), so no panel of the table names a child its frame lacks.
TEST_F(LeaderViewTest, EveryFramesPanelIsFilled) {
    const auto skip = view->dis(kestoria::LeaderView::SKIP_CONTROL);
    for (const auto* step : kestoria::LeaderStep::all()) {
        view->playStep(*step);
        std::vector<std::shared_ptr<platform::TextField>> fields;
        std::function<void(const platform::DisplayObjectContainer&)> collect = [&](const auto& node) {
            for (int i = 0; i < node.numChildren(); ++i) {
                const auto& child = node.getChildAt(i);
                if (child == skip) continue;
                if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) fields.push_back(field);
                if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) collect(*inner);
            }
        };
        collect(*view->clip());
        EXPECT_FALSE(fields.empty()) << step->id;
        for (const auto& field : fields) {
            const bool untitled = field->name() == "s_title" && step->frame >= 22;
            EXPECT_EQ(ui.textOf(*field).empty(), untitled) << step->id << " " << field->name();
        }
    }
}

// The overlay goes on top of the root container, above every layer, and back on top when shown
// again; hiding takes it off. The skip control raises the bubbling skip event; the overlay's
// clip covers the stage, so a tap at a corner lands on it.
TEST_F(LeaderViewTest, ShowsOnTopAndPassesTheSkipOn) {
    (void)views();
    view->playStep(kestoria::LeaderStep::STEP_1);
    view->show();
    auto& rootCon = *kestoria::GameApp::RootCon;
    rootCon.addChild(std::make_shared<platform::Sprite>());
    view->show();
    EXPECT_EQ(rootCon.getChildAt(rootCon.numChildren() - 1), view);
    EXPECT_EQ(view->dis()->x(), 500);
    EXPECT_EQ(view->dis()->y(), 300);

    struct Counter : platform::Lifetime {
        int skips = 0;
        int taps = 0;
        void onSkip() { ++skips; }
        void onTap() { ++taps; }
    } counter;
    rootCon.addEventListener(kestoria::LeaderView::CLICK_SKIP_BTN, &counter, &Counter::onSkip);
    view->addEventListener(platform::MouseEvent::CLICK, &counter, &Counter::onTap);
    ui.tap(*view->dis(kestoria::LeaderView::SKIP_CONTROL));
    EXPECT_EQ(counter.skips, 1);
    for (const platform::Point corner : {platform::Point{1, 1}, platform::Point{958, 638}}) {
        ui.tapAt(corner);
    }
    EXPECT_EQ(counter.skips, 1);
    EXPECT_EQ(counter.taps, 3);

    view->hide();
    EXPECT_EQ(view->parent(), nullptr);
}

}  // namespace
}  // namespace leadertest
