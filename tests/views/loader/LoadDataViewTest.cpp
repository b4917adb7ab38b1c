/*
 * Checks the loading overlay and the loading clip that the view controller hands out. The tests
 * call show(), hide() and setLabel() directly, with no request behind them, and judge the result
 * by each view's parent and place in the root container.
 */
#include "views/loader/LoadDataView.h"

#include "classes/ViewController.h"
#include "platform/display/Sprite.h"
#include "support/ScreenTest.h"
#include "views/loader/DataLoadView.h"

#include <gtest/gtest.h>

namespace {

class LoadDataViewTest : public testsupport::ScreenTest {
protected:
    std::string title() { return ui.textOf(*overlay->dis("titelTxt")); }

    std::shared_ptr<kestoria::LoadDataView> overlay = views().loaderDataView();
};

}  // namespace

TEST_F(LoadDataViewTest, ShowsItsTitleOnTopOfEverythingUntilHidden) {
    EXPECT_EQ(title(), "Loading...");
    overlay->hide();  // not shown: nothing
    EXPECT_EQ(overlay->parent(), nullptr);

    overlay->show("loading......");
    EXPECT_EQ(title(), "loading......");
    // A sibling added after the overlay would cover it, so the second show() has to move it back
    // to the last index.
    const auto later = root->addChild(std::make_shared<platform::Sprite>());
    overlay->show("again");
    EXPECT_EQ(root->getChildIndex(overlay.get()), root->numChildren() - 1);

    // An empty label is ignored and the earlier title stays.
    overlay->setLabel("");
    EXPECT_EQ(title(), "again");
    overlay->setLabel("Waiting for the server");
    EXPECT_EQ(title(), "Waiting for the server");

    overlay->hide();
    EXPECT_EQ(overlay->parent(), nullptr);
    // Hiding takes it off the root container only.
    later->addChild(overlay);
    overlay->hide();
    EXPECT_EQ(overlay->parent(), later.get());
}

TEST_F(LoadDataViewTest, TheLoadingClipShowsOnTopAndHides) {
    const auto& clip = views().dataLoadView();
    EXPECT_EQ(clip->dis()->className(), "loading.LoaderDataMc");
    clip->show();
    EXPECT_EQ(clip->parent(), root.get());
    clip->hide();
    EXPECT_EQ(clip->parent(), nullptr);
}
