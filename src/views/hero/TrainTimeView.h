#pragma once

#include "views/base/BaseView.h"

#include <array>
#include <memory>
#include <string_view>

namespace kestoria {

class HeroInfo;
class SmallIconSeat;
class TextButton;
class TrainMode;

// The panel of an idle hero while a training slot is free (skin hero.heroTrainTimeMc): up to four
// durations with their prices, a tap choosing one, and the start button (204/6).
class TrainTimeView : public BaseView {
public:
    static constexpr std::string_view SKIN = "hero.heroTrainTimeMc";
    static constexpr std::size_t BUTTONS = 4;

    TrainTimeView();
    ~TrainTimeView() override;

    // Fills the buttons from the stored durations and clears the choice; nothing for a null hero.
    void showData(std::shared_ptr<HeroInfo> hero);
    void destroy() override;

protected:
    void onClick(platform::MouseEvent& event) override;

private:
    void choose(std::size_t index);
    void onStarted();

    std::shared_ptr<HeroInfo> hero_;
    std::array<std::shared_ptr<TrainMode>, BUTTONS> shown_;
    std::array<std::unique_ptr<SmallIconSeat>, BUTTONS> icons_;
    std::shared_ptr<TrainMode> chosen_;
    std::unique_ptr<TextButton> changeBtn_;
};

}  // namespace kestoria
