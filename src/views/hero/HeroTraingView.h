#pragma once

#include "views/base/BaseView.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string_view>

namespace kestoria {

class CDBar;
class HeroInfo;
class TextButton;
class TrainModeView;

// The panel of a hero in training (skin hero.heroTraingMc): its experience mode with the pop-up
// to change it, the time left counted down on the ticker (on until it reaches 0, also while the
// panel is off the tab), the inspire counts with the inspire cooldown bar, and stopping.
class HeroTraingView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroTraingMc";

    HeroTraingView();
    ~HeroTraingView() override;

    // Shows the hero's training; nothing for a null hero.
    void showData(std::shared_ptr<HeroInfo> hero);
    [[nodiscard]] CDBar* bar() const { return bar_.get(); }
    [[nodiscard]] TextButton* stopButton() const { return stopBtn_.get(); }
    [[nodiscard]] TextButton* inspireButton() const { return inspireBtn_.get(); }
    [[nodiscard]] const std::shared_ptr<TrainModeView>& modeView() const { return modeView_; }
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void showTime(double seconds);
    void setupInspireBar();
    void onStopTrain();
    void onInspire();
    void openModes();

    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<TextButton> modeBtn_;
    std::unique_ptr<TextButton> stopBtn_;
    std::unique_ptr<TextButton> inspireBtn_;
    std::unique_ptr<CDBar> bar_;
    std::shared_ptr<TrainModeView> modeView_;
    double inspireLeft_ = 0;  // inspire cooldown left at the last set-up
    // The training time left: drawn first by a tick, before it is lowered; a spent count stays
    // at 0 for one tick, and the tick after empties the time. Runs whatever is left.
    Countdown seconds_{*this,
                       {Countdown::FirstDraw::AtFirstTick, Countdown::Order::DrawThenLower,
                        Countdown::EndRule::HeldAtZero, Countdown::Rounding::None,
                        Countdown::ANY_COUNT},
                       [this](double seconds) { showTime(seconds); },
                       [this] { setChildText("timeTxt", ""); }};
};

}  // namespace kestoria
