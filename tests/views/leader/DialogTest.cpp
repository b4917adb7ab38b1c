#include "views/dialog/DialogController.h"

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "support/ScreenTest.h"
#include "utils/ObjectUtils.h"
#include "views/component/IconSeat.h"
#include "views/dialog/DialogPlay.h"
#include "views/dialog/DialogView.h"
#include "views/leader/LeaderControl.h"
#include "views/leader/LeaderStep.h"
#include "views/leader/LeaderView.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace leadertest {
namespace {

using kestoria::DialogController;
using kestoria::DialogPlay;

class DialogTest : public testsupport::ScreenTest {
protected:
    std::shared_ptr<kestoria::DialogView> box = views().dialogView();
    DialogPlay& play = DialogController::Instace().play();

    // "left", "right" or "" for the portrait shown, and the class of its picture.
    [[nodiscard]] std::string shown() const {
        const auto* seat = box->rightSeat()->skin()->visible() ? box->rightSeat() : box->leftSeat();
        if (!seat->skin()->visible()) return "";
        const auto icon = seat->icon();
        return std::string(seat == box->rightSeat() ? "right " : "left ") +
               (icon ? kestoria::ObjectUtils::GetClassName(*icon) : "none");
    }
    [[nodiscard]] std::string line() const { return ui.textOf(*box->textField()); }
    void tapBox() { ui.tap(*box->dis("leaderCoin")); }
    // Ticks until the line shows whole; how many it took.
    int ticksToWhole() {
        int ticks = 0;
        while (!play.isEnd() && ticks < 1000) {
            clock.advance(DialogPlay::RUN_Frame);
            ++ticks;
        }
        return ticks;
    }
};

// Before the first line both seats hold the default portraits, hidden. Side "1" shows the right
// seat alone with its face; "0", "2" and "" the left seat alone, its face mirrored; an empty face
// keeps the picture. A line is uncovered 2 px a tick, so a field h px high shows whole after
// ceil(h / 2) ticks; a tap while it is uncovered shows it whole, the next goes on, and the tap
// after the last line ends the dialog.
TEST_F(DialogTest, LinesPlaySideBySideAndTapsMoveOn) {
    root->addChild(box);
    box->setImagtes("", "");
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*box->leftSeat()->icon()), "dialog.default_Left");
    EXPECT_EQ(kestoria::ObjectUtils::GetClassName(*box->rightSeat()->icon()), "dialog.default_Right");
    EXPECT_EQ(shown(), "");

    struct Ends : platform::Lifetime {
        int count = 0;
        void onEnd() { ++count; }
    } ends;
    DialogController::Instace().addEventListener(DialogPlay::Effect_End, &ends, &Ends::onEnd);
    DialogController::Instace().playMessage({{"Welcome", "1", "4012,0003"},
                                             {"Follow me", "0", "4012,0001"},
                                             {"Two", "2", ""},
                                             {"Last", "", "4012,0002"}},
                                            box);
    EXPECT_EQ(line(), "Welcome");
    EXPECT_EQ(shown(), "right hero_face_4012_0003");
    const auto& field = *box->textField();
    EXPECT_EQ(box->maskMC()->y(), field.y() - field.height());
    EXPECT_EQ(ticksToWhole(), static_cast<int>(std::ceil(field.height() / 2)));
    EXPECT_EQ(box->maskMC()->y(), field.y());
    // The timer stops on the tick after.
    EXPECT_TRUE(play.timer().running());
    clock.advance(DialogPlay::RUN_Frame);
    EXPECT_FALSE(play.timer().running());

    tapBox();
    EXPECT_EQ(line(), "Follow me");
    EXPECT_EQ(shown(), "left hero_face_4012_0001");
    EXPECT_LT(box->leftSeat()->icon()->scaleX(), 0);
    clock.advance(DialogPlay::RUN_Frame * 3);
    EXPECT_FALSE(play.isEnd());
    tapBox();  // whole at once
    EXPECT_TRUE(play.isEnd());
    EXPECT_EQ(line(), "Follow me");
    tapBox();
    EXPECT_EQ(line(), "Two");
    EXPECT_EQ(shown(), "left hero_face_4012_0001");
    tapBox();
    tapBox();
    EXPECT_EQ(shown(), "left hero_face_4012_0002");
    tapBox();
    EXPECT_EQ(ends.count, 0);
    tapBox();
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(DialogController::Instace().box(), nullptr);
    tapBox();
    EXPECT_EQ(ends.count, 1);
}

// A dialog step plays its script from the loaded data on the overlay, with the player's name and
// face put into texts and attributes after parsing (a name with markup characters stays text,
// and shows as typed in the box);
// a step without a script plays one empty line, ended by the second tap, which hides the box and
// calls back once.
TEST_F(DialogTest, TheTutorialPlaysTheStepsScriptFromItsData) {
    auto& player = models().playerProxy();
    player.Nickname = "A&B <i>";
    player.HeroFace = "4012,0009";
    auto& leader = *app.leader();
    leader.leaderDataLoaded(R"(<data>
        <lan><step id="0" face="4010,0002"><en>Hello {Player}*1*4010,0002|Go on*0*</en></step></lan>
        <sys><step id="1"><en>Tip for {Player}</en></step></sys>
    </data>)");
    const auto script = leader.getDialogDatasById(kestoria::LeaderStep::STEP_0);
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0], (kestoria::DialogLine{"Hello A&amp;B &lt;i&gt;", "1", "4012,0009"}));
    EXPECT_EQ(script[1], (kestoria::DialogLine{"Go on", "0", ""}));
    EXPECT_EQ(leader.getTipsDataById(kestoria::LeaderStep::STEP_1), "Tip for A&amp;B &lt;i&gt;");
    EXPECT_STREQ(leader.leaderData()->document_element().child("lan").child("step").attribute("face").value(),
                 "4012,0009");

    leader.leaderView()->show();
    int calls = 0;
    struct Calls {
        int* n;
        void operator()() const { ++*n; }
    };
    leader.showDialog(kestoria::LeaderStep::STEP_1, Calls{&calls});
    EXPECT_EQ(box->parent(), leader.leaderView().get());
    EXPECT_EQ(line(), "");
    tapBox();
    EXPECT_EQ(calls, 0);
    tapBox();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->parent(), nullptr);

    leader.showDialog(kestoria::LeaderStep::STEP_0, Calls{&calls});
    tapBox();  // the line typed out at once
    EXPECT_EQ(line(), "Hello A&B <i>");
}

}  // namespace
}  // namespace leadertest
