#include "views/conquest/ConquestView.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/backend/StageImage.h"
#include "platform/text/TextField.h"
#include "views/chat/ChatView.h"
#include "support/Placement.h"
#include "support/ReplyTable.h"
#include "utils/ObjectUtils.h"
#include "views/conquest/ConquestTest.h"
#include "views/leader/LeaderControl.h"

namespace conquesttest {
namespace {

using testsupport::row;
using testsupport::table;

class ConquestMapTest : public ConquestTest {
protected:
    // A chapter "5001,0009" with no previous chapter, one closed next chapter, NPCs in the given
    // states (ids 5101,0001 up) and the gift to claim, without a banner hero.
    static Scenario chapter(const std::vector<int>& states) {
        Scenario s = scenario();
        Value npcs = Value::array();
        for (std::size_t i = 0; i < states.size(); ++i) {
            npcs.push(row({"5101,000" + std::to_string(i + 1), "Army", states[i]}));
        }
        s.game.on(202, 4).when(0, "9").send(202, 4, {true, "", "5001,0001", "Border Woods", 10, "", "",
                                                     table({row({"5001,0002", "Iron Hills", false})}),
                                                     npcs, true, "", "Mara"});
        return s;
    }
    [[nodiscard]] int frameOf(int n) const { return npc("N_5101_000" + std::to_string(n))->currentFrame(); }
    [[nodiscard]] int highlights() const {
        int found = 0;
        for (int i = 0; i < map()->map()->numChildren(); ++i) {
            found += kestoria::ObjectUtils::GetClassName(*map()->map()->getChildAt(i)) == kestoria::ConquestView::EFFECT;
        }
        return found;
    }
};

// States 1 to 4 show frames 3, 2, 1 and 4; the state-2 NPC gets the highlight second from the
// bottom of the map and the map is centred on it; no previous chapter puts the progress panel in
// the previous arrow's place; a closed next chapter is an arrow that ignores taps; no banner.
TEST_F(ConquestMapTest, TheChapterDrawsItsNpcsArrowsPanelAndGift) {
    enter(chapter({1, 2, 3, 4}));
    open("9");
    auto* view = map();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getChildAt(0), view->map());
    EXPECT_EQ((std::vector<int>{frameOf(1), frameOf(2), frameOf(3), frameOf(4)}), (std::vector<int>{3, 2, 1, 4}));
    const auto effect = view->map()->getChildAt(1);
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*effect), kestoria::ConquestView::EFFECT);
    EXPECT_EQ(effect->x(), npc("N_5101_0002")->x());
    EXPECT_EQ(highlights(), 1);
    // The NPC (at x 460 on the map) comes to the stage's centre as far as the map allows: the
    // map's left edge stops at the stage's.
    EXPECT_EQ(view->map()->x(), 0);
    EXPECT_EQ(view->map()->y(), 320 - npc("N_5101_0002")->y());

    EXPECT_FALSE(shown(*view, "preBtn"));
    EXPECT_EQ(view->dis("scheduleMc")->x(), view->dis("preBtn")->x());
    EXPECT_EQ(view->dis("scheduleMc")->y(), view->dis("preBtn")->y());
    EXPECT_EQ(ui.textOf(*ui.get(*view->dis("scheduleMc"), "mapNameTxt")), "Border Woods");
    EXPECT_TRUE(shown(*view, "nextBtn1"));
    EXPECT_FALSE(shown(*view, "nextBtn2"));
    EXPECT_FALSE(shown(*view, "heroMc"));
    EXPECT_TRUE(shown(*view, "giftBtn"));
    clear();
    tap(*view, "nextBtn1");
    EXPECT_TRUE(sent(202, 4).empty());
    EXPECT_EQ(map(), view);
}

// With several state-2 NPCs each gets a highlight and the last in row order decides the centre.
TEST_F(ConquestMapTest, TheLastNextNpcDecidesWhereTheMapStands) {
    enter(chapter({2, 3, 3, 2}));
    open("9");
    EXPECT_EQ(highlights(), 2);
    EXPECT_EQ(map()->map()->x(), 480 - npc("N_5101_0004")->x());
}

// The demo's first chapter: the banner names the hero with the first inner space gone and hides
// on a tap; the open next arrow leads to the second chapter, whose previous arrow is labelled
// and leads back; the gift sends at every tap and its reward hides it and names the item.
TEST_F(ConquestMapTest, ArrowsBannerAndGiftOfTheDemoChapters) {
    enter(scenario());
    open();
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->id(), "5001,0001");
    EXPECT_TRUE(shown(*map(), "heroMc"));
    EXPECT_NE(ui.textOf(*ui.get(*map()->dis("heroMc"), "labelTxt")).find("Mara Swift"), std::string::npos);
    tap(*map(), "heroMc");
    EXPECT_FALSE(shown(*map(), "heroMc"));

    auto gift = std::dynamic_pointer_cast<platform::MovieClip>(map()->dis("giftBtn"));
    ui.hover(*gift);
    EXPECT_EQ(gift->currentFrame(), 2);
    clear();
    ui.tap(*gift);
    ui.tap(*gift);
    pump();
    EXPECT_EQ(sent(202, 31), (std::vector<std::string>{"5001,0001", "5001,0001"}));
    EXPECT_FALSE(gift->visible());
    ASSERT_TRUE(box().has_value());
    EXPECT_NE(box()->find("Jade Ring"), std::string::npos);

    EXPECT_TRUE(shown(*map(), "nextBtn2"));
    clear();
    tap(*map(), "nextBtn2");  // closed
    EXPECT_TRUE(sent(202, 4).empty());
    tap(*map(), "nextBtn1");
    EXPECT_EQ(sent(202, 4), std::vector<std::string>{"5001,0002"});
    ASSERT_EQ(map()->id(), "5001,0002");
    EXPECT_TRUE(shown(*map(), "preBtn"));
    EXPECT_EQ(ui.textOf(*ui.get(*map()->dis("preBtn"), "labelTxt")), "Border Woods");
    EXPECT_FALSE(shown(*map(), "nextBtn1"));
    clear();
    tap(*map(), "preBtn");
    EXPECT_EQ(sent(202, 4), std::vector<std::string>{"5001,0001"});
    EXPECT_EQ(map()->id(), "5001,0001");
}

// The hero banner stands clear of the chat bar along the bottom; each chapter arrow points the
// way it leads (the back arrow is the forward one mirrored, and neither is its own mirror) and
// shows its chapter's name whole on the stage.
TEST_F(ConquestMapTest, TheBannerClearsTheChatBarAndTheArrowsShowTheirWay) {
    // The arrow's picture, 32 pixels square at its middle, as drawn.
    const auto picture = [&](std::string_view arrow) {
        const auto at = map()->dis(arrow)->localToGlobal({0, 0});
        const platform::StageImage image(*stage);
        std::vector<std::uint32_t> out;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) out.push_back(image.pixel(static_cast<int>(at.x) + 14 + x, static_cast<int>(at.y) + 14 + y));
        }
        return out;
    };
    // The share of pixels of `a` that differ from `b` mirrored left to right.
    const auto unlikeMirrored = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int differ = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const auto p = a[static_cast<std::size_t>(y * 32 + x)], q = b[static_cast<std::size_t>(y * 32 + 31 - x)];
                for (int shift : {0, 8, 16}) {
                    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 40) {
                        ++differ;
                        break;
                    }
                }
            }
        }
        return differ / 1024.0;
    };
    const auto whole = [&](std::string_view arrow, const std::string& name) {
        const auto label = ui.get<platform::TextField>(*map()->dis(arrow), "labelTxt");
        EXPECT_EQ(label->text(), name);
        EXPECT_LE(label->textWidth(), label->width() - 4) << name;
        EXPECT_LE(label->textHeight(), label->height() - 4) << name;
        const auto box = label->getBounds(*stage);
        EXPECT_GE(box.x, 0) << name;
        EXPECT_LE(box.right(), 960) << name;
    };

    enter(scenario());
    open();
    const auto bar = kestoria::ChatView::instance()->dis("charBtu");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->stage());
    ASSERT_TRUE(bar->visible());
    ASSERT_TRUE(shown(*map(), "heroMc"));
    EXPECT_FALSE(testsupport::overlaps(map()->dis("heroMc")->getBounds(*stage), bar->getBounds(*stage)));
    whole("nextBtn1", "Iron Hills");
    whole("nextBtn2", "Black Marsh");
    const auto forward = picture("nextBtn1");
    EXPECT_GT(unlikeMirrored(forward, forward), 0.1);

    tap(*map(), "nextBtn1");
    ASSERT_EQ(map()->id(), "5001,0002");
    whole("preBtn", "Border Woods");
    const auto back = picture("preBtn");
    EXPECT_LT(unlikeMirrored(back, forward), 0.03);
    EXPECT_GT(unlikeMirrored(back, back), 0.1);
}

// Pressing anywhere drags the map, within its bounds.
TEST_F(ConquestMapTest, TheMapIsDraggedWithinItsBounds) {
    enter(scenario());
    open();
    const auto start = map()->map()->x();
    ui.drag(*map()->dis("scheduleMc"), 5000, 0);
    ui.release();
    EXPECT_EQ(map()->map()->x(), 0);
    EXPECT_NE(map()->map()->x(), start);
    ui.drag(*map()->dis("scheduleMc"), -5000, -5000);
    ui.release();
    EXPECT_EQ(map()->map()->x(), -(map()->map()->width() - 960));
    EXPECT_EQ(map()->map()->y(), -(map()->map()->height() - 640));
}

// While a tutorial mode runs, every map built asks it to show its step, one opened by an arrow too.
TEST_F(ConquestMapTest, EachMapStartsTheRunningTutorial) {
    enter(scenario());
    open();
    auto& leader = *app().leader();
    EXPECT_EQ(leader.starts(), 0);
    leader.IsRun = true;
    open();
    tap(*map(), "nextBtn1");
    EXPECT_EQ(leader.starts(), 2);
}

}  // namespace
}  // namespace conquesttest
