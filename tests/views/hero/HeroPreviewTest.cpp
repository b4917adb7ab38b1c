#include "views/hero/DeployTacticIntro.h"

#include "views/hero/HeroInfoView.h"
#include "views/hero/HeroTest.h"

namespace herotest {
namespace {

using Blocks = std::vector<int>;

// The target blocks by attack type from the source blocks 2 (top row), 5 (middle) and 8
// (bottom); an unknown type has none.
TEST(DeployTacticIntro, TargetsByAttackTypeAndSourceRow) {
    struct Case {
        std::string type;
        Blocks from2, from5, from8;
    };
    const std::vector<Case> cases{
        {"4010,0001", {1}, {4}, {7}},
        {"4010,0002", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
        {"4010,0003", {1, 4, 7}, {1, 4, 7}, {1, 4, 7}},
        {"4010,0004", {1, 2, 4}, {1, 4, 5, 7}, {4, 7, 8}},
        {"4010,0005", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"4010,0006", {2, 5, 8}, {2, 5, 8}, {2, 5, 8}},
        {"4010,0007", {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestoria::DeployTacticIntro::targetsOf(c.type, 2), c.from2) << c.type;
        EXPECT_EQ(kestoria::DeployTacticIntro::targetsOf(c.type, 5), c.from5) << c.type;
        EXPECT_EQ(kestoria::DeployTacticIntro::targetsOf(c.type, 8), c.from8) << c.type;
    }
    EXPECT_EQ(kestoria::DeployTacticIntro::targetsOf("4010,0099", 5), std::nullopt);
}

class HeroPreviewTest : public HeroTest {};

// On the info tab: the drawn hero stands on block 5; taps on open source blocks move it, taps
// on closed ones do not; the next hero puts it back on 5; an unknown type keeps the targets.
TEST_F(HeroPreviewTest, TapsMoveTheSourceAndANewHeroStartsOnFive) {
    Scenario s = scenario();
    s.game.on(204, 24).send(204, 24, heroList({heroRow("4001,1", "Ada"), heroRow("4001,2", "Bo")}));
    const auto details = [](const std::string& name, const std::string& type) {
        return std::vector<testsupport::ScriptField>{true, "", name, "7", "4012,0001", 1, 2, 3, 4, 5, "Pikes", "", 3,
                                                     "Storm", "", "", "1", type};
    };
    s.game.on(204, 2).when(0, "4001,1").send(204, 2, details("Ada", "4010,0004"));
    s.game.on(204, 2).when(0, "4001,2").send(204, 2, details("Bo", "4010,0099"));
    enter(std::move(s));
    open(0);
    auto tab = std::dynamic_pointer_cast<kestoria::HeroInfoView>(window()->currentView());
    ASSERT_NE(tab, nullptr);
    auto* preview = tab->preview();
    EXPECT_EQ(preview->source()->signedBlocks(), Blocks{5});
    EXPECT_EQ(preview->target()->signedBlocks(), (Blocks{1, 4, 5, 7}));
    ASSERT_EQ(box(), std::nullopt);
    const auto form = tab->dis<platform::DisplayObjectContainer>("formMc");
    const auto block = [&](int n) { return ui.get(*form, "form1/Block" + std::to_string(n)); };
    tap(*block(2));
    EXPECT_EQ(preview->source()->signedBlocks(), Blocks{2});
    EXPECT_EQ(preview->target()->signedBlocks(), (Blocks{1, 2, 4}));
    tap(*block(1));
    EXPECT_EQ(preview->source()->signedBlocks(), Blocks{2}) << "a closed block";
    tap(*block(8));
    EXPECT_EQ(preview->target()->signedBlocks(), (Blocks{4, 7, 8}));
    ui.swipe(*carousel()->list(), -1);
    pump();
    EXPECT_EQ(preview->source()->signedBlocks(), Blocks{5});
    EXPECT_EQ(preview->target()->signedBlocks(), (Blocks{4, 7, 8})) << "an unknown type keeps the targets";
}

}  // namespace
}  // namespace herotest
