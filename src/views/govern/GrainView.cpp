/*
 * Turns the market record held by the collection proxy into three sized trades. callData requests
 * the record, the update event runs update, and update recomputes each trade; a slider move
 * recomputes just its own. The record is not copied, so each recompute reads the proxy again,
 * along with the player's food. The amount worked out last is what a tap sends.
 */
#include "views/govern/GrainView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/SliderEvent.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"

#include <algorithm>
#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Record positions.
constexpr std::size_t PRICE = 0;
constexpr std::size_t TRADED = 1;
constexpr std::size_t QUOTA = 2;
constexpr std::size_t RISING = 3;

// The three trades: skin children, the button's label, the line's text, its code on the wire,
// and the price factor. Buy and sell draw on the quota, the black market on the granary.
struct TradeRow {
    std::string_view button;
    std::string_view slider;
    std::string_view info;
    std::string_view labelId;
    std::string_view infoId;
    std::int32_t code;
    double factor;
    bool amountFirst;  // the line names the amount before its gold
};
// Indexed by Trade and by position in _trades, so the order must stay buy, sell, black market as
// in the enum.
constexpr TradeRow ROWS[] = {
    {"buyBtn", "buySlider", "s_buyInfo", "2012,09019", "2012,09024", 1, 1, false},
    {"sellBtn", "sellSlider", "s_sellInfo", "2012,09020", "2012,09025", 2, 1, true},
    {"blackBtn", "blackMarketSlider", "s_blackInfo", "2012,09019", "2012,09024", 3, 2, false},
};

constexpr std::string_view PRICE_TEXT = "2012,09021";
constexpr std::string_view RISING_TEXT = "2012,07023";
constexpr std::string_view FALLING_TEXT = "2012,07024";
constexpr std::string_view QUOTA_TEXT = "2012,09022";
constexpr std::string_view BLACK_MARKET_TEXT = "2012,09023";

}  // namespace

GrainView::GrainView() {
    setView(SKIN);
    for (std::size_t i = 0; i < _trades.size(); ++i) {
        Row& row = _trades[i];
        row.button = TextButton::labelled(dis<platform::Sprite>(ROWS[i].button), ROWS[i].labelId);
        // Nothing is priced before the first record.
        if (row.button) {
            row.button->setEnabled(false);
            // The amount is read when the tap comes, not when the handler is made, so the request
            // carries the last slider setting.
            row.button->onTap([this, i] {
                request(Collection::FAMILY, Collection::TRADE, Value::array({ROWS[i].code, _trades[i].amount}));
            });
        }
        if (auto skin = dis<platform::Sprite>(ROWS[i].slider)) {
            row.slider = std::make_unique<SliderButton>(std::move(skin));
            row.slider->addEventListener(SliderEvent::SLIDER_CHANGE, this, &GrainView::onSlide);
        }
    }
    Language::setTxtByLanID(dis<platform::TextField>("s_blackmarketDes").get(), BLACK_MARKET_TEXT);
    listen(GameDefine::EVENT_COLECTION_PROVIDENUPDATA, &GrainView::update);
}

GrainView::~GrainView() = default;

void GrainView::callData() {
    request(Collection::FAMILY, Collection::MARKET_DATA, Value::array());
}

void GrainView::update() {
    if (!dis()) return;
    const Value& r = ModelLocator::Instance().collectionProxy().providenUpdata;
    _hasRecord = true;
    const bool quotaUsed = FieldReader::number(r[TRADED]) >= FieldReader::number(r[QUOTA]);
    // recompute below has the last word on these buttons: quota left but too little for a whole
    // hundred still ends disabled.
    for (Trade t : {BUY, SELL}) {
        if (_trades[t].button) _trades[t].button->setEnabled(!quotaUsed);
    }
    const std::string_view trend = FieldReader::isTruthy(r[RISING]) ? RISING_TEXT : FALLING_TEXT;
    Language::setTxtByLanID(dis<platform::TextField>("s_currentGrainPrice").get(), PRICE_TEXT,
                            {FieldReader::toText(r[PRICE]), Language::getLanguage(trend)});
    Language::setTxtByLanID(dis<platform::TextField>("s_dailyTransactionQuota").get(), QUOTA_TEXT,
                            {FieldReader::toText(r[TRADED]) + "/" + FieldReader::toText(r[QUOTA])});
    for (Trade t : {BUY, SELL, BLACK}) recompute(t);
}

// Whole hundreds of what is left, never below 0: a quota overdrawn or a granary overfull leaves
// nothing to trade.
void GrainView::recompute(Trade trade) {
    // A slider can move before the first record; the row then keeps its starting amount and its
    // disabled button.
    if (!_hasRecord) return;
    const Value& r = ModelLocator::Instance().collectionProxy().providenUpdata;
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    // The granary's room is worked out in double, so more food than the maximum gives a negative
    // number, which the max below turns into 0. Buy and sell share the same remainder of the
    // quota.
    const double left = trade == BLACK ? static_cast<double>(player.Food_Max) - player.Food
                                       : FieldReader::number(r[QUOTA]) - FieldReader::number(r[TRADED]);
    Row& row = _trades[trade];
    // A trade with no slider counts as set to 0, which leaves its amount at 0 and its button off.
    const int v = row.slider ? row.slider->value() : 0;
    // The slider value acts as a percentage: dividing by 10000 gives hundreds, and truncating
    // drops the part hundred. With 2550 left and the slider at 50, 12.75 becomes 12, so the amount
    // is 1200.
    const double amount = std::trunc(std::max(0.0, left) * v / 10000) * 100;
    row.amount = static_cast<std::int32_t>(amount);
    const TradeRow& kind = ROWS[trade];
    // Gold is truncated to a whole number: 1200 at a price of 1.5 makes 1800, or 3600 on the black
    // market with its factor of 2.
    const Value gold = static_cast<std::int32_t>(std::trunc(amount * FieldReader::number(r[PRICE]) * kind.factor));
    const Value food = row.amount;
    Language::setTxtByLanID(dis<platform::TextField>(kind.info).get(), kind.infoId,
                            kind.amountFirst ? std::vector<Value>{food, gold} : std::vector<Value>{gold, food});
    if (row.button) row.button->setEnabled(row.amount > 0);
}

void GrainView::onSlide(SliderEvent& event) {
    for (Trade t : {BUY, SELL, BLACK}) {
        // The sender is recognised by its skin, so one handler serves the three sliders.
        if (_trades[t].slider && event.currentTarget() == _trades[t].slider->skin().get()) recompute(t);
    }
}

void GrainView::destroy() {
    // The slide listener comes off while the slider still exists; the reset pointers let a second
    // call pass over the rows.
    for (Row& row : _trades) {
        if (row.slider) {
            row.slider->removeEventListener(SliderEvent::SLIDER_CHANGE, this, &GrainView::onSlide);
            row.slider->destroy();
        }
        row.slider.reset();
        if (row.button) row.button->destroy();
        row.button.reset();
    }
    BaseView::destroy();
}

}  // namespace kestoria
