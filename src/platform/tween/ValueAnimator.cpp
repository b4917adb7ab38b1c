/*
 * Moves a list of numbers through the tween engine. Each start() puts both lists and copies of the
 * two callbacks into a new Run, which the engine drives: apply() blends the values and reports
 * them, and finish() reports once more. The animator keeps its own pointer to the run so that it
 * can end it and ask whether it is active.
 */
#include "platform/tween/ValueAnimator.h"

#include "platform/tween/EasedAnimation.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

// One run: the engine holds it while it moves, so a report that stops or destroys the animator
// finishes safely.
class ValueAnimator::Run : public EasedAnimation {
public:
    Run(std::vector<double> from, std::vector<double> to, int durationMs, Easing ease, Report onStep, Report onEnd)
        : EasedAnimation(durationMs, 0, ease), from_(std::move(from)), to_(std::move(to)), values_(from_),
          onStep_(std::move(onStep)), onEnd_(std::move(onEnd)) {
        const std::size_t given = to_.size();
        // apply() indexes both lists by the length of from_, so to_ is brought to that length:
        // from {1, 2, 3} with to {5} becomes {5, 2, 3}, and surplus end values are dropped.
        to_.resize(from_.size());
        for (std::size_t i = given; i < from_.size(); ++i) to_[i] = from_[i];
    }

protected:
    void apply(double eased) override {
        for (std::size_t i = 0; i < from_.size(); ++i) values_[i] = between(from_[i], to_[i], eased);
        if (onStep_) onStep_(values_);
    }
    void finish() override {
        if (onEnd_) onEnd_(values_);
    }

private:
    std::vector<double> from_;
    std::vector<double> to_;
    std::vector<double> values_;
    Report onStep_;
    Report onEnd_;
};

ValueAnimator::~ValueAnimator() { stop(); }

void ValueAnimator::start(std::vector<double> from, std::vector<double> to, int durationMs, Easing ease) {
    stop();
    run_ = std::make_shared<Run>(std::move(from), std::move(to), durationMs, ease, onStep_, onEnd_);
    TweenEngine::instance().start(run_);
}

void ValueAnimator::stop() {
    // The engine may still hold the run, so letting go of the pointer alone would not end it.
    if (run_) run_->kill();
    run_.reset();
}

bool ValueAnimator::running() const { return run_ && run_->active(); }

}  // namespace platform
