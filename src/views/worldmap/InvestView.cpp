/*
 * Takes one city through a round of investing. updata keeps the city's row and asks for the
 * offers, onInvestData writes one text a seat from the reply held by the system proxy, and a press
 * on a seat sends the city's id with the offer's id. The seats carry text only, so the selected
 * index is the one link between what the player sees and the offer that is sent.
 */
#include "views/worldmap/InvestView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconButton.h"
#include "views/component/list/ItemRender.h"
#include "views/component/list/ListComponet.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

// An offer: its id (sent back), the first value of its text and its price in silver.
enum Column : std::size_t { OFFER_ID = 0, AMOUNT = 1, PRICE = 2 };

constexpr std::string_view ATTENTION = "2012,15024";
constexpr std::string_view OFFER = "2012,15025";
constexpr std::string_view TOO_DEAR = "2012,15026";

}  // namespace

InvestView::InvestView() {
    setView(SKIN);
    drawBackground(0.2);
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    Language::setTxtByLanID(dis<platform::TextField>("s_attention").get(), ATTENTION);
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
        skin && skin->getChildByName("item_1")) {
        list_ = std::make_unique<ListComponet>();
        list_->init(nullptr, nullptr, IRender::classOf<ItemRender>(), {}, 1, SEATS);
        list_->getItems(1, SEATS, "item_", *skin);
        list_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &InvestView::onOfferPressed);
    }
}

InvestView::~InvestView() = default;

void InvestView::updata(const platform::Value& row) {
    if (row.isNull() || !GameApp::Instance()) return;
    row_ = row;
    // Registered ahead of the request, so that the reply finds its handler in place.
    listen(GameDefine::EVENT_GET_INVEST_DATA, &InvestView::onInvestData);
    request(Military::FAMILY, Military::INVEST_DATA, platform::Value::array({row_[0]}));
    // No seat stays chosen from an earlier opening. onOfferPressed returns on a null seat, so a
    // change event raised by this call cannot invest.
    if (list_) list_->setCurrSelectedItem(nullptr);
}

void InvestView::onInvestData() {
    const platform::Value offers = ModelLocator::Instance().systerProxy().investData;
    if (offers.isNull() || !list_) return;
    platform::Value texts = platform::Value::array();
    // Stops at the shorter of the two: five offers fill three seats, two offers give two texts.
    for (std::size_t i = 0; i < offers.size() && i < static_cast<std::size_t>(SEATS); ++i) {
        texts.push(Language::getLanguage(OFFER, {offers[i][AMOUNT], offers[i][PRICE]}));
    }
    list_->setData(texts);
}

void InvestView::onOfferPressed() {
    const IRender* seat = list_ ? list_->currSelectedItem() : nullptr;
    if (!GameApp::Instance() || !seat || seat->data().isNull() || row_.isNull()) return;
    const platform::Value offers = ModelLocator::Instance().systerProxy().investData;
    if (offers.isNull()) return;
    // The texts were pushed in the order of the offers, so the selected index also picks the
    // offer, read afresh from the proxy.
    const platform::Value offer = offers[static_cast<std::size_t>(list_->selectedIndex())];
    // A price equal to the player's silver passes: with 500 coins an offer at 500 is sent and one
    // at 501 gets the alert, which leaves the pop-up open.
    if (FieldReader::number(offer[PRICE]) > ModelLocator::Instance().playerProxy().Coin) {
        ViewController::showAlert1(Language::getLanguage(TOO_DEAR));
        return;
    }
    request(Military::FAMILY, Military::INVEST, platform::Value::array({row_[0], offer[OFFER_ID]}));
    list_->setCurrSelectedItem(nullptr);
    hide();
}

void InvestView::onClick(platform::MouseEvent& event) {
    if (closeBtn_ && event.targetAs<platform::DisplayObject>() == closeBtn_->skin().get()) hide();
}

void InvestView::destroy() {
    if (list_) {
        // The listener is taken off while the list still exists; after the reset below there is
        // nothing left to take it off from.
        list_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &InvestView::onOfferPressed);
        list_->destroy();
    }
    list_.reset();
    if (closeBtn_) closeBtn_->destroy();
    closeBtn_.reset();
    row_ = {};
    BaseView::destroy();
}

}  // namespace kestoria
