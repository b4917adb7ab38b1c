#pragma once

#include "views/hero/HeroCarouselTab.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestoria {

class BuyTrainPlaceView;
class HeroTraingView;
class TrainTimeView;

// The training tab of the hero window: for the carousel's hero, the training panel while it
// trains, else the duration panel while a slot is free, else the buy-slot panel; decided afresh
// on each training reply (204/3). Each panel is made the first time it is needed and kept.
class HeroTrainView : public HeroCarouselTab {
public:
    HeroTrainView();
    ~HeroTrainView() override;

    // Asks for the training state of the carousel's hero (204/3); nothing without one.
    void callData() override;
    [[nodiscard]] const std::shared_ptr<HeroTraingView>& trainingPanel() const { return training_; }
    [[nodiscard]] const std::shared_ptr<TrainTimeView>& durationPanel() const { return durations_; }
    [[nodiscard]] const std::shared_ptr<BuyTrainPlaceView>& buyPanel() const { return buy_; }
    void destroy() override;

private:
    void onTrainInfo();
    void show(const std::shared_ptr<BaseView>& panel);

    std::shared_ptr<HeroTraingView> training_;
    std::shared_ptr<TrainTimeView> durations_;
    std::shared_ptr<BuyTrainPlaceView> buy_;
    std::shared_ptr<BaseView> shown_;
    std::string heroId_;
};

}  // namespace kestoria
