/*
 * Shows the price of a training slot and sends the purchase when the button is tapped. A purchase
 * event does not redraw the price itself: it asks for the hero list, and the hero list event draws
 * the title again.
 */
#include "views/hero/BuyTrainPlaceView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;
using platform::Value;

BuyTrainPlaceView::BuyTrainPlaceView() {
    setView(SKIN);
    buyBtn_ = TextButton::labelled(dis<platform::Sprite>("buyBtn"), "2012,07028");
    if (buyBtn_) buyBtn_->onTap([] { request(Hero::FAMILY, Hero::BUY_TRAIN_PLACE, Value::array()); });
    listen(GameDefine::EVENT_BUY_TRAIN_QUEUE, &BuyTrainPlaceView::onBought);
    listen(GameDefine::IOS_EVENT_GET_HERO_LIST, &BuyTrainPlaceView::drawTitle);
    // The events only report later changes, so the first title is drawn here.
    drawTitle();
}

BuyTrainPlaceView::~BuyTrainPlaceView() = default;

void BuyTrainPlaceView::showData() { drawTitle(); }

void BuyTrainPlaceView::drawTitle() {
    // The price is read from the proxy on each call, so no copy here can go stale.
    Language::setTxtByLanID(dis<platform::TextField>("titleTxt").get(), "2012,04014",
                            {Value(ModelLocator::Instance().trainProxy().BuyTrainSpace)});
}

void BuyTrainPlaceView::onBought() {
    request(Hero::FAMILY, Hero::FULL_HERO_LIST, Value::array());
}

void BuyTrainPlaceView::destroy() {
    if (buyBtn_) buyBtn_->destroy();
    buyBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
