/*
 * Picks one of three panels for the carousel's hero. callData notes the hero's id and sends the
 * request; onTrainInfo finds the hero by that id and decides first by its IsTrain flag, then by
 * comparing the number of heroes in training with canTrainNum. show then hides the other panels
 * and puts the chosen one on the tab beneath the carousel.
 */
#include "views/hero/HeroTrainView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "views/hero/BuyTrainPlaceView.h"
#include "views/hero/HeroListView.h"
#include "views/hero/HeroTraingView.h"
#include "views/hero/TrainTimeView.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

HeroTrainView::HeroTrainView() {
    listen(GameDefine::EVENT_GET_HERO_TRAIN_INFO, &HeroTrainView::onTrainInfo);
}

HeroTrainView::~HeroTrainView() = default;

void HeroTrainView::callData() {
    if (!carousel()) return;
    const auto hero = carousel()->currentHeroInfo();
    if (!hero) return;
    takeCarousel();
    heroId_ = hero->Id;
    sendForHero(Hero::FAMILY, Hero::TRAINING_STATE, *hero);
}

void HeroTrainView::onTrainInfo() {
    auto* app = GameApp::Instance();
    if (!app || heroId_.empty()) return;
    const TrainDataProxy& train = ModelLocator::Instance().trainProxy();
    const auto hero = TrainDataProxy::findHero(train.heros, heroId_);
    if (!hero) return;
    if (hero->IsTrain) {
        if (!training_) training_ = std::make_shared<HeroTraingView>();
        show(training_);
        training_->showData(hero);
        return;
    }
    // Null entries in the carousel's list are not counted, and without a carousel the count stays
    // 0.
    std::int32_t training = 0;
    if (carousel()) {
        const auto& heroes = carousel()->heroData();
        training = static_cast<std::int32_t>(
            std::count_if(heroes.begin(), heroes.end(), [](const auto& h) { return h && h->IsTrain; }));
    }
    // The comparison is strict: with canTrainNum 2, one hero in training leads to the duration
    // panel, and two lead to the buy panel.
    if (training < train.canTrainNum) {
        if (!durations_) durations_ = std::make_shared<TrainTimeView>();
        show(durations_);
        durations_->showData(hero);
    } else {
        if (!buy_) buy_ = std::make_shared<BuyTrainPlaceView>();
        buy_->showData();
        show(buy_);
    }
}

void HeroTrainView::show(const std::shared_ptr<BaseView>& panel) {
    // Panels not made yet are null in this list and are skipped. Hiding the others before adding
    // the new one keeps two panels from showing together.
    for (const std::shared_ptr<BaseView>& each : {std::shared_ptr<BaseView>(training_), std::shared_ptr<BaseView>(durations_),
                                                  std::shared_ptr<BaseView>(buy_)}) {
        if (each && each != panel) each->hide();
    }
    if (panel->parent() != this) addChild(panel);
    // The carousel stays above the panel, which spans the tab.
    if (holdsCarousel()) addChild(carousel());
    shown_ = panel;
}

void HeroTrainView::destroy() {
    if (training_) training_->destroy();
    if (durations_) durations_->destroy();
    if (buy_) buy_->destroy();
    training_.reset();
    durations_.reset();
    buy_.reset();
    shown_.reset();
    // An empty id makes onTrainInfo return early, so it cannot make the panels anew.
    heroId_.clear();
    HeroCarouselTab::destroy();
}

}  // namespace kestoria
