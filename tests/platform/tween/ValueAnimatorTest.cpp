/*
 * Animates lists of numbers without any display object and records what the animator reports. Each
 * frame reports a step, and a run that reaches its end reports the last values again through the
 * end callback. Stopping, replacing or destroying the animator ends a run without that final
 * report.
 */
#include "platform/tween/ValueAnimator.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Ease;
using platform::ValueAnimator;

namespace {

class ValueAnimatorTest : public testsupport::ManualClockTest {
protected:
    // Members are initialised before this body runs, so the animator and both lists already exist
    // when the callbacks capture this.
    ValueAnimatorTest() {
        animator->onStep([this](const std::vector<double>& v) { steps.push_back(v); });
        animator->onEnd([this](const std::vector<double>& v) { ends.push_back(v); });
    }

    std::unique_ptr<ValueAnimator> animator = std::make_unique<ValueAnimator>();
    std::vector<std::vector<double>> steps;
    std::vector<std::vector<double>> ends;
};

}  // namespace

TEST_F(ValueAnimatorTest, ReportsEveryStepThenTheEndValuesOnceMore) {
    animator->start({0, 400}, {400, 0}, 500, Ease::quadOut);
    EXPECT_TRUE(animator->running());
    advance(100);  // three frames
    ASSERT_EQ(steps.size(), 3u);
    // After 100 of 500 ms, t is 0.2 and quadOut gives 1 - 0.8 squared = 0.36. The first value is
    // 144 and the second, running the other way, 256.
    EXPECT_NEAR(steps[2][0], 400 * (1 - 0.8 * 0.8), 1e-9);
    EXPECT_NEAR(steps[2][1], 400 * 0.8 * 0.8, 1e-9);
    EXPECT_TRUE(ends.empty());
    advance(400);
    // Half a second holds fifteen frames. The last step already carries the end values, and the
    // end callback then repeats them.
    EXPECT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps.back(), (std::vector<double>{400, 0}));
    EXPECT_EQ(ends, (std::vector<std::vector<double>>{{400, 0}}));
    EXPECT_FALSE(animator->running());
    advance(500);
    EXPECT_EQ(steps.size(), 15u);
}

TEST_F(ValueAnimatorTest, StoppingOrReplacingEndsTheRunWithoutItsEnd) {
    animator->start({0}, {100}, 500, Ease::linear);
    advance(200);
    animator->stop();
    const auto reported = steps.size();
    advance(500);
    EXPECT_EQ(steps.size(), reported);
    EXPECT_TRUE(ends.empty());

    // A new run from where the old one stood replaces it.
    animator->start({40}, {0}, 500, Ease::linear);
    advance(100);
    // Takes over from the last reported value while the earlier run is still going. Only {200}
    // reaches the end list, so the replaced run never reported.
    animator->start({steps.back()[0]}, {200}, 100, Ease::linear);
    advance(1000);
    EXPECT_EQ(ends, (std::vector<std::vector<double>>{{200}}));
}

TEST_F(ValueAnimatorTest, AnOwnerMayDropTheAnimatorFromItsOwnReport) {
    // Replaces the recording callback with one that destroys the animator during its own report.
    animator->onStep([this](const std::vector<double>&) { animator.reset(); });
    animator->start({0}, {1}, 500);
    advance(1000);  // the run goes no further once its animator is gone
    EXPECT_EQ(animator, nullptr);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(clock.framePulseRunning());
}
