/*
 * Tests the reverse tab, where a picked piece is given up for beryls after a question. offerOf()
 * is checked alone for the price of the ruby option; the fixture tests then follow a pick through
 * the option, the question, the 207/24 request and its pushed reply. A piece must be picked before
 * the button is pressed, and the request goes out only after the question is confirmed.
 */
#include "views/enchant/ReverseView.h"

#include "views/component/RadioButton.h"
#include "views/enchant/EnchantTest.h"

namespace enchanttest {
namespace {

using kestoria::ReverseView;

class ReverseViewTest : public EnchantTest {
protected:
    std::shared_ptr<ReverseView> openWith(const std::vector<Piece>& pieces) {
        enter({}, pieces);
        open(1);
        // The list request made by opening is dropped here, so a test can expect no request at all
        // until it confirms a reverse.
        clear();
        return tab<ReverseView>();
    }
    [[nodiscard]] static bool rubyShown(const ReverseView& view) { return view.rubyOption()->skin()->visible(); }
};

TEST(ReverseOffer, TheRubyOptionIsPricedByRarityAndShardsAndAbsentWithoutARow) {
    struct Case {
        std::string rarity;
        bool shard;
        int held;
        std::optional<std::pair<int, int>> want;  // rubies, beryls
    };
    // A whole piece has a flat price by rarity; a shard is priced by the number held. Seven of
    // 7004,0003 cost 14 Rubies and give 7 beryls, 2 and 1 each; four of 7004,0006 cost 20 and give
    // 12, 5 and 3 each.
    const std::vector<Case> cases = {
        {"7004,0005", false, 0, std::pair{50, 30}}, {"7004,0006", false, 0, std::pair{200, 120}},
        {"7004,0003", true, 7, std::pair{14, 7}},   {"7004,0006", true, 4, std::pair{20, 12}},
        {"7004,0001", false, 0, std::nullopt},      {"7004,0002", true, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = ReverseView::offerOf(c.rarity, c.shard, c.held);
        const auto pair = got ? std::optional(std::pair{got->rubies, got->beryls}) : std::nullopt;
        EXPECT_EQ(pair, c.want) << c.rarity << " " << c.shard;
    }
}

TEST_F(ReverseViewTest, TheRubyOptionShowsOnlyForAPlainPieceOfAPricedRarity) {
    Piece shard{"s", "7004,0003"};
    shard.shard = true;
    shard.held = 7;
    struct Case {
        Piece piece;
        bool shown;
        std::string label;
    };
    const std::vector<Case> cases = {
        {Piece{"a"}, true, "Pay 50 Rubies to get 30 beryls back"},
        {shard, true, "Pay 14 Rubies to get 7 beryls back"},
        {Piece{"b", "7004,0005", 0, 1, true}, false, ""},  // bound
        {Piece{"c", "7004,0005", 4}, false, ""},           // enchanted
        {Piece{"d", "7004,0005", 0, 2}, false, ""},        // enhanced
        {Piece{"e", "7004,0001"}, false, ""},              // a rarity without a row
    };
    const auto view = openWith({Piece{"a"}});
    // The cases share one view, so a tick may remain from the round before; the option is tapped
    // only when it is not ticked yet, since another tap would clear it. The cases without an offer
    // come after the ticked ones and must still send 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece.id);
        game().push(testsupport::ScriptPacket(207, 21, enchantList({c.piece})));
        pump();
        pick(*view, 0);
        EXPECT_EQ(rubyShown(*view), c.shown);
        if (c.shown) {
            EXPECT_EQ(ui.textOf(*view->rubyOption()->textField()), c.label);
        }
        // Ticked where it shows, the option goes as 1 only there.
        if (c.shown && !view->rubyOption()->select()) tapOn(*view->rubyOption()->skin());
        clear();
        tap(*view->reverseButton());
        answer(true);
        EXPECT_EQ(sent(207, 24), (Lines{c.piece.id + (c.shown ? ",1" : ",0")}));
        // No answer to 207/24 is scripted, so the button stays off here; the next round's list and
        // pick bring it back.
        EXPECT_FALSE(view->reverseButton()->enabled()) << "until the next pick";
    }
}

TEST_F(ReverseViewTest, NoSendsNothingAndAReverseBoxesTheTextAndHighlightsTheFirstCell) {
    const auto view = openWith({Piece{"a", "7004,0006"}, Piece{"b"}, Piece{"c", "7004,0003"}});
    pick(*view, 2);
    tap(*view->reverseButton());
    EXPECT_EQ(alert(), "Are you sure you want to reverse Piece c?");
    answer(false);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(view->reverseButton()->enabled());

    tap(*view->reverseButton());
    answer(true);
    clear();
    game().push(testsupport::ScriptPacket(207, 24, {true, "You got 3 beryls back."}));
    pump();
    EXPECT_EQ(box(), "You got 3 beryls back.");
    EXPECT_EQ(sent(207, 21), (Lines{"1"}));
    // The highlight and the piece on the card part here: index 0 is piece a, while current() is
    // still c.
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_EQ(ui.get<kestoria::PageTileList>(*view->list(), "list")->selectedIndex(), 0);
    EXPECT_EQ(view->current()->equipID, "c") << "the card keeps the reversed piece until a pick";
    EXPECT_TRUE(view->reverseButton()->enabled());
}

}  // namespace
}  // namespace enchanttest
