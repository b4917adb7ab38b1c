/*
 * Runs a tab that swaps two panels for one hero. callData notes the id of the carousel's hero and
 * sends the state request; the event that follows lands in onHeroInfo, which finds the hero again
 * by that id, moves a waiting roll from the announcement proxy into the hero's record, and then
 * picks the panel from the New values. Both panels are made on first need and kept until destroy.
 */
#include "views/hero/HeroPowerUpView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"
#include "views/hero/HeroListView.h"
#include "views/hero/PowerUpView.h"
#include "views/hero/SelectPowerView.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// The stored roll: the fresh flag, the six rolled values, then the hero it was rolled for.
constexpr std::size_t ROLLED_HERO = 7;

}  // namespace

HeroPowerUpView::HeroPowerUpView() {
    listen(GameDefine::EVENT_GET_HERO_CULTIVATE_IFNO, &HeroPowerUpView::onHeroInfo);
}

HeroPowerUpView::~HeroPowerUpView() = default;

void HeroPowerUpView::callData() {
    if (!carousel()) return;
    const auto hero = carousel()->currentHeroInfo();
    if (!hero) return;
    takeCarousel();
    // The id is kept, not the pointer, so onHeroInfo works on the record the proxy's list holds by
    // then.
    heroId_ = hero->Id;
    sendForHero(Hero::FAMILY, Hero::POWER_UP_STATE, *hero);
}

void HeroPowerUpView::onHeroInfo() {
    auto* app = GameApp::Instance();
    if (!app || heroId_.empty()) return;
    const auto hero = TrainDataProxy::findHero(ModelLocator::Instance().trainProxy().heros, heroId_);
    if (!hero) return;
    // A fresh roll is drawn once, on the hero it was rolled for; another hero leaves it waiting.
    auto& stored = ModelLocator::Instance().announcementProxy().heroNewState;
    platform::Value roll = stored.get();
    if (FieldReader::isTrue(roll[0]) && FieldReader::text(roll[ROLLED_HERO]) == hero->Id) {
        auto& c = hero->Cultivate.fill();
        c.NewT = FieldReader::toWhole(roll[1]);
        c.NewTIsFull = roll[2].toBoolean();
        c.NewY = FieldReader::toWhole(roll[3]);
        c.NewYIsFull = roll[4].toBoolean();
        c.NewZ = FieldReader::toWhole(roll[5]);
        c.NewZIsFull = roll[6].toBoolean();
        // Slot 0 is the fresh flag. It is cleared and stored back so that the next reply does not
        // write the same roll again.
        roll.set(0, false);
        stored.set(roll);
    }
    const auto& c = *hero->Cultivate;
    // One value is enough: a roll of 0, 5, 0 opens the result panel, while 0, 0, 0 opens the mode
    // panel.
    const bool rolled = c.NewT != 0 || c.NewY != 0 || c.NewZ != 0;
    if (rolled) {
        if (select_) select_->hide();
        if (!result_) result_ = std::make_shared<PowerUpView>();
        result_->showData(hero);
        if (result_->parent() != this) addChild(result_);
    } else {
        if (result_) result_->hide();
        if (!select_) select_ = std::make_shared<SelectPowerView>();
        select_->showData(hero);
        if (select_->parent() != this) addChild(select_);
    }
    if (holdsCarousel()) addChild(carousel());
}

void HeroPowerUpView::destroy() {
    if (select_) select_->destroy();
    if (result_) result_->destroy();
    select_.reset();
    result_.reset();
    // With the id empty, onHeroInfo returns at once and makes no new panels.
    heroId_.clear();
    HeroCarouselTab::destroy();
}

}  // namespace kestoria
