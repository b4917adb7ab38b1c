/*
 * Runs the purchase pop-up of the notice board, from choosing a quantity to confirming the sale.
 * Data enter through showData, which keeps the proxy and draws the offer; the slider then turns a
 * percentage into quantity_, and the Buy tap sends whatever quantity_ holds at that moment. A
 * successful purchase triggers a new board request, and its reply leads back through showData,
 * which clears the choice. Until showData has received a proxy, slider moves and board replies are
 * ignored.
 */
#include "views/announcement/AnnouncementFuli.h"

#include "classes/GameDefine.h"
#include "events/SliderEvent.h"
#include "models/AnnouncementProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/SliderButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <cmath>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;
using platform::Value;

// Places in the board data.
constexpr std::size_t ITEM = 7;
// Compared with GOLD_CURRENCY to choose the icon beside the total price.
constexpr std::size_t CURRENCY = 8;
constexpr std::size_t LIMIT = 9;
// What is still on sale, and the amount that 100 on the slider stands for. AnnouncementView reads
// the same places of the board data by bare number, so a change of layout has to be made in both
// files.
constexpr std::size_t STOCK = 10;
constexpr std::size_t PRICE = 11;

// Pairs of child name and language id for the fixed captions, written once by the constructor. The
// array size must grow with the list.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{
    {{"SamountTxt", "2012,19006"}, {"Scost1Txt", "2012,19007"}, {"ScostTxt", "2012,19005"}}};

// Returns null when the skin lacks the child, which is why the seats are tested before each use.
std::unique_ptr<SmallIconSeat> seatOn(std::shared_ptr<platform::Sprite> skin) {
    return skin ? std::make_unique<SmallIconSeat>(std::move(skin)) : nullptr;
}

}  // namespace

// setView has to come first, because the dis lookups below search the skin that it loads.
AnnouncementFuli::AnnouncementFuli() {
    setView(SKIN);
    iconSeat_ = seatOn(dis<platform::Sprite>("iconSeat"));
    goldIcon_ = seatOn(dis<platform::Sprite>("goldIcon"));
    typeIcon_ = seatOn(dis<platform::Sprite>("typeIcon"));
    buyBtn_ = TextButton::labelled(dis<platform::Sprite>("buyBtn"), "2012,09019");
    if (buyBtn_) {
        buyBtn_->setEnabled(false);
        // The lambda reads quantity_ when the button is tapped, not when the handler is set, so it
        // sends the latest slider choice.
        buyBtn_->onTap([this] {
            request(Announcement::FAMILY, Announcement::BUY_BENEFIT, Value::array({Value(quantity_)}));
        });
    }
    cancelBtn_ = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "2012,05016");
    if (auto skin = dis<platform::Sprite>("siderMc")) {
        slider_ = std::make_unique<SliderButton>(std::move(skin));
        // Set before the listener is added, so this first value cannot reach onSlide.
        slider_->setValue(0);
        slider_->addEventListener(SliderEvent::SLIDER_CHANGE, this, &AnnouncementFuli::onSlide);
    }
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
    listen(D::EVENT_ANNOUNCEMENT_BUY_LOGIN_FULI, &AnnouncementFuli::onBought);
    listen(D::EVENT_ANNOUNCEMENT_DATA_SUCESS, &AnnouncementFuli::onData);
}

// Defined here because the header only forward-declares the widget classes, and unique_ptr needs
// their full types to delete them.
AnnouncementFuli::~AnnouncementFuli() = default;

std::string AnnouncementFuli::itemName() const {
    return CodeMatchIconUtils::getDdropPropNameByType(R::toText(data_[ITEM]));
}

// Shows stock over limit: a stock of 12 with a limit of 50 reads "12/50".
void AnnouncementFuli::drawStock() {
    setChildText("buyNumTxt", R::toText(data_[STOCK]) + "/" + R::toText(data_[LIMIT]));
}

void AnnouncementFuli::emptyChoice() {
    quantity_ = 0;
    if (buyBtn_) buyBtn_->setEnabled(false);
    setChildText("buyTxt", "");
    setChildText("spendTxt", "");
}

void AnnouncementFuli::showData(AnnouncementProxy* proxy) {
    proxy_ = proxy;
    // A null proxy is still stored, which switches off onSlide and onData; the fields keep what
    // they last showed.
    if (!proxy_) return;
    data_ = proxy_->announcementData.get();
    if (iconSeat_) iconSeat_->addIcon(&IconProtocol::ICON_S019);
    if (goldIcon_) goldIcon_->addIcon(&IconProtocol::ICON_S018);
    setChildText("loginFuliTxt", itemName());
    drawStock();
    setChildText("priceTxt", R::toText(data_[PRICE]));
    if (slider_) slider_->setValue(0);
    // Comes after the slider reset, so the choice ends up empty whether or not moving the slider
    // raised a change event.
    emptyChoice();
}

void AnnouncementFuli::onSlide(SliderEvent& event) {
    if (!proxy_) return;
    // With 40 in stock and the slider at 25, the quantity is 40 * 25 / 100 = 10; at a price of 30
    // the total below is 300. A total with a fraction is rounded down.
    quantity_ = R::toWhole(Value(R::number(data_[STOCK]) * event.getValue() / 100));
    setChildText("buyTxt", R::toText(Value(quantity_)));
    setChildText("spendTxt", R::toText(Value(std::floor(quantity_ * R::number(data_[PRICE])))));
    if (typeIcon_) {
        const bool gold = R::toText(data_[CURRENCY]) == GOLD_CURRENCY;
        typeIcon_->addIcon(gold ? &IconProtocol::ICON_S018 : &IconProtocol::ICON_S020);
    }
    drawStock();
    // A small stock can give 0 even when the slider is off its start. The two texts just written
    // are then blanked and Buy is disabled, so a purchase of nothing cannot be sent.
    if (quantity_ <= 0) {
        emptyChoice();
    } else if (buyBtn_) {
        buyBtn_->setEnabled(true);
    }
}

void AnnouncementFuli::onBought() {
    request(Announcement::FAMILY, Announcement::BOARD);
    // Uses quantity_ and the item name as they stand before the new board data are drawn, since
    // that drawing sets the quantity to 0.
    SimpleAlertTip::showMsg(Language::getLanguage("2012,06028", {Value(quantity_), itemName()}));
}

void AnnouncementFuli::onData() {
    if (proxy_) showData(proxy_);
}

void AnnouncementFuli::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Only Cancel is matched here; Buy has its own tap handler from the constructor.
    if (cancelBtn_ && target == cancelBtn_->skin().get()) ObjectUtils::removeSelf(this);
}

void AnnouncementFuli::destroy() {
    if (slider_) {
        // Undoes the addEventListener of the constructor with the same arguments, while the slider
        // still exists.
        slider_->removeEventListener(SliderEvent::SLIDER_CHANGE, this, &AnnouncementFuli::onSlide);
        slider_->destroy();
    }
    for (auto* seat : {iconSeat_.get(), goldIcon_.get(), typeIcon_.get()}) {
        if (seat) seat->destroy();
    }
    for (auto* btn : {buyBtn_.get(), cancelBtn_.get()}) {
        if (btn) btn->destroy();
    }
    // With the pointers cleared, a repeated call skips the widgets, and the null checks elsewhere
    // hold after teardown.
    slider_.reset();
    iconSeat_.reset();
    goldIcon_.reset();
    typeIcon_.reset();
    buyBtn_.reset();
    cancelBtn_.reset();
    proxy_ = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
