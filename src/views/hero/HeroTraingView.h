#pragma once

#include "views/base/BaseView.h"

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

private:
    void onTick();
    void setupInspireBar();
    void onStopTrain();
    void onInspire();
    void openModes();
    // Asks whether to stop the training; YES sends the stop.
    void askToStop();
    // Inspires the hero, the button off until the answer.
    void inspire();

    std::shared_ptr<HeroInfo> hero_;
    std::unique_ptr<TextButton> modeBtn_;
    std::unique_ptr<TextButton> stopBtn_;
    std::unique_ptr<TextButton> inspireBtn_;
    std::unique_ptr<CDBar> bar_;
    std::shared_ptr<TrainModeView> modeView_;
    double seconds_ = 0;      // training time left
    bool ended_ = false;      // the count is spent: the next tick empties the time
    double inspireLeft_ = 0;  // inspire cooldown left at the last set-up
};

}  // namespace kestoria
