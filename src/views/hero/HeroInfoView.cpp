/*
 * Shows the details of one hero, and beside them a seat count with a button to buy more. callData
 * remembers the id of the carousel's hero and sends for its details; onHeroInfo then finds that id
 * in the model and fills the fields. The seat count runs apart from this: drawSeats reads the
 * model's totals at construction and after each list or purchase event. destroy clears the id,
 * which makes a late details event do nothing.
 */
#include "views/hero/HeroInfoView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/hero/DeployTacticIntro.h"
#include "views/hero/HeroListView.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

HeroInfoView::HeroInfoView() {
    setView(SKIN);
    // The carousel went on first: it stays above the skin.
    if (holdsCarousel()) addChild(carousel());
    if (auto form = dis<platform::Sprite>("formMc")) preview_ = std::make_unique<DeployTacticIntro>(std::move(form));
    if (auto skin = dis<platform::Sprite>("getMoreBtn")) {
        getMoreBtn_ = std::make_unique<TextButton>(std::move(skin));
        getMoreBtn_->setLabel(Language::getLanguage("2012,07006"));
        getMoreBtn_->onTap([this] { askBuySeat(); });
    }
    // Draws what the model holds already, without waiting for an event. It comes after getMoreBtn_
    // is made, because drawSeats also sets that button's visibility.
    drawSeats();
    Language::setTxtByLanID(dis<platform::TextField>("SunitsTxt").get(), "2012,08018");
    Language::setTxtByLanID(dis<platform::TextField>("StacticTxt").get(), "2012,08019");
    listen(GameDefine::EVENT_GET_HERO_INFO, &HeroInfoView::onHeroInfo);
    listen(GameDefine::EVENT_BUG_HERP_SEAT_SUCCESS, &HeroInfoView::drawSeats);
    listen(GameDefine::IOS_EVENT_GET_HERO_LIST, &HeroInfoView::drawSeats);
}

HeroInfoView::~HeroInfoView() = default;

void HeroInfoView::callData() {
    if (!carousel()) return;
    const auto hero = carousel()->currentHeroInfo();
    if (!hero) return;
    takeCarousel();
    // The id is kept, not the record: onHeroInfo looks it up again, so the texts come from the
    // record the model holds by then.
    heroId_ = hero->Id;
    sendForHero(Hero::FAMILY, Hero::DETAILS, *hero);
}

void HeroInfoView::onHeroInfo() {
    auto* app = GameApp::Instance();
    if (!app || heroId_.empty()) return;
    const auto hero = TrainDataProxy::findHero(ModelLocator::Instance().trainProxy().heros, heroId_);
    // The hero may have left the list since the request; the texts then stay as they were.
    if (!hero) return;
    setChildText("nameTxt", hero->Name);
    setChildText("desTxt", hero->Introduction);
    setChildText("levelTxt", "Lv. " + std::to_string(hero->SoldierLv));
    setChildText("soldieNameTxt", hero->SoldierName);
    setChildText("soldierFeatureTxt", hero->SoldierFeature);
    setChildText("tacticTxt", hero->TacticsName);
    setChildText("TxtIntroduction", hero->TacticsFeature);
    if (preview_) preview_->setType(hero->attType);
}

void HeroInfoView::drawSeats() {
    const TrainDataProxy& train = ModelLocator::Instance().trainProxy();
    // With 2 seats taken out of 5 this is "2/5", passed as the single argument of the language
    // text.
    const std::string seats = std::to_string(train.CurrDeployNum) + "/" + std::to_string(train.CanDeployNum);
    Language::setTxtByLanID(dis<platform::TextField>("heroNumTxt").get(), "2012,08041", {platform::Value(seats)});
    if (getMoreBtn_) getMoreBtn_->skin()->setVisible(train.buyEable);
}

void HeroInfoView::askBuySeat() {
    const std::int32_t price = ModelLocator::Instance().trainProxy().buyDeployNumSpace;
    // The callback captures nothing, so it can run even after this tab is destroyed. The price is
    // only shown; the request carries no fields.
    AlertController::show(Language::getLanguage("2012,08042", {platform::Value(price)}), "",
                          AlertController::YES | AlertController::NO,
                          [] { request(Hero::FAMILY, Hero::BUY_SEAT, platform::Value::array()); });
}

void HeroInfoView::destroy() {
    // These wrappers stand on sprites of the skin, so they go before the base destroy runs. The
    // null checks let a second call pass over them.
    if (preview_) preview_->destroy();
    preview_.reset();
    if (getMoreBtn_) getMoreBtn_->destroy();
    getMoreBtn_.reset();
    heroId_.clear();
    HeroCarouselTab::destroy();
}

}  // namespace kestoria
