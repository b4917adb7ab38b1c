#include "views/main/AfficheView.h"

#include "commands/ReplyNotice.h"
#include "platform/core/Utf16.h"
#include "platform/text/TextField.h"
#include "views/main/MainViewTest.h"

using namespace maintest;
using kestoria::AfficheView;

namespace {

const std::vector<int> STATUS{100, 10, 20, 30, 40, 50, 60, 70, 80, 5, 10};

// The head-up display over the city, its marquee on the root container; notices come with the
// status pushes.
class AfficheViewTest : public MainViewTest {
protected:
    void SetUp() override { enter(); }
    [[nodiscard]] static const std::shared_ptr<AfficheView>& marquee() { return AfficheView::instance(); }
    [[nodiscard]] std::shared_ptr<platform::TextField> label() const {
        return marquee()->dis<platform::TextField>("labelTxt");
    }
    void notice(const std::string& text) { pushStatus(STATUS, 1, 1, 10, text); }
    // The text passing, or "hidden".
    [[nodiscard]] std::string showing() const { return marquee()->dis()->visible() ? ui.textOf(*label()) : "hidden"; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) advance(FRAME_MS);
    }
    // Display frames until the pass ends; the frames it took.
    int toEndOfPass() {
        int n = 0;
        while (marquee()->dis()->visible() && n < 2000) {
            advance(FRAME_MS);
            ++n;
        }
        return n;
    }
    static constexpr double START_X = 520;  // the strip's width
};

}  // namespace

TEST_F(AfficheViewTest, TheSameNoticeInEveryPushPassesOnceThenWaits601Ticks) {
    notice("Notice A");
    EXPECT_EQ(showing(), "Notice A");
    EXPECT_EQ(label()->x(), START_X);
    EXPECT_NE(label()->htmlText().find("#FFFFFF"), std::string::npos);
    frames(2);
    const double x = label()->x();
    EXPECT_LT(x, START_X);
    EXPECT_EQ(static_cast<int>(START_X - x) % 3, 0);  // 3 px a frame
    notice("Notice A");  // the same text: nothing new
    notice("");          // an empty one: nothing either
    EXPECT_EQ(showing(), "Notice A");
    EXPECT_LE(label()->x(), x);

    toEndOfPass();
    EXPECT_LT(label()->x() + label()->width(), 0);
    notice("Notice A");
    seconds(600);
    EXPECT_EQ(showing(), "hidden");
    seconds(1);
    EXPECT_EQ(showing(), "Notice A");
    EXPECT_GE(label()->x(), START_X - 3 * 31);  // started again within the last second
}

TEST_F(AfficheViewTest, ANewNoticeDuringAPassWaitsForThePassAndTheWaitAfterIt) {
    notice("Notice A");
    frames(5);
    notice("Notice B");
    EXPECT_EQ(showing(), "Notice A");
    toEndOfPass();
    seconds(600);
    EXPECT_EQ(showing(), "hidden");
    seconds(1);
    EXPECT_EQ(showing(), "Notice B");
}

TEST_F(AfficheViewTest, ANewNoticeDuringTheWaitPassesAtOnceWhileTheWaitCountsOn) {
    notice("Notice A");
    toEndOfPass();
    // Early in the wait: the new pass ends first, and the wait starts over from 600.
    seconds(10);
    notice("Notice B");
    EXPECT_EQ(showing(), "Notice B");
    EXPECT_EQ(label()->x(), START_X);
    toEndOfPass();
    seconds(600);
    EXPECT_EQ(showing(), "hidden");
    seconds(1);
    EXPECT_EQ(showing(), "Notice B");

    // Late in the wait: it ends while the new pass moves, which starts again from the start.
    toEndOfPass();
    seconds(599);
    notice("Notice C");
    frames(10);
    EXPECT_LT(label()->x(), START_X);
    bool restarted = false;
    for (int step = 0; step < 20; ++step) {
        const double before = label()->x();
        advance(100);
        restarted = restarted || label()->x() > before;
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(showing(), "Notice C");
}

TEST_F(AfficheViewTest, ThePointerPausesAPassAndANewNoticeThenStartsAtOnce) {
    notice("Notice A");
    frames(3);
    ui.hover(*marquee()->dis());
    const double x = label()->x();
    frames(5);
    EXPECT_EQ(label()->x(), x);
    ui.moveTo({5, 620});
    frames(1);
    EXPECT_LT(label()->x(), x);

    ui.hover(*marquee()->dis());
    frames(2);
    notice("Notice B");
    EXPECT_EQ(showing(), "Notice B");
    EXPECT_EQ(label()->x(), START_X);
    frames(2);
    EXPECT_LT(label()->x(), START_X);
}

TEST_F(AfficheViewTest, ThePassGoesOnWhileNoDisplayHoldsTheMarquee) {
    notice("Notice A");
    frames(2);
    app().viewController().showCreate();  // the head-up display goes
    EXPECT_EQ(marquee()->parent(), nullptr);
    const double x = label()->x();
    frames(3);
    EXPECT_EQ(label()->x(), x - 9);
}

TEST_F(AfficheViewTest, AFloodOfLongNoticesHoldsAndDrawsEachCutToTheNoticeLength) {
    const auto limit = kestoria::ReplyNotice::TEXT_UNITS;
    for (int i = 0; i < 20; ++i) {
        // Two-byte letters, so a cut counted in bytes would show.
        notice(std::to_string(i) + " " + std::string(2 * 50000, 'x').replace(0, 4, "éé"));
        ASSERT_EQ(platform::utf16::length(marquee()->notice()), limit) << i;
        ASSERT_EQ(marquee()->notice().rfind(std::to_string(i) + " éé", 0), 0u) << i;
    }
    // The first notice's pass is still moving, drawn cut as it was held.
    EXPECT_EQ(platform::utf16::length(showing()), limit);
    EXPECT_EQ(showing().rfind("0 éé", 0), 0u);
    EXPECT_LT(label()->htmlText().size(), 2 * limit + 100);
}
