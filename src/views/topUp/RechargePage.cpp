/*
 * Sets up the skin, the VIP figures and the list that both top-up tabs use. The constructor binds
 * the fixed texts, builds the list inside "listBack" and starts listening for VIP data. A request
 * from askVipData is answered by an event, on which onVipData redraws the figures from the model.
 * A tap on the list goes through onTap to the virtual onRowTapped.
 */
#include "views/topUp/RechargePage.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/IconSeat.h"
#include "views/component/list/ScrollListComponet.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;

// Places in the VIP data (the reply from field 2 on).
constexpr std::size_t LEVEL = 1;
// Counted from reply field 2 as place 0, so place 1 is field 3 and place 3 is field 5.
constexpr std::size_t NEXT_LEVEL = 3;

}  // namespace

RechargePage::RechargePage(std::string_view skin, const ListShape& shape) {
    setView(skin);
    Language::setTxtByLanID(dis<platform::TextField>("ScurrentVIPTxt").get(), "2012,18014");
    Language::setTxtByLanID(dis<platform::TextField>("SnextVIPTxt").get(), "2012,18015");
    // A skin without this clip gets no list, so list() is null and its users must check.
    if (auto back = dis<platform::Sprite>("listBack")) {
        // Measured before the clip is moved into the seat, after which back is empty.
        const double width = back->width();
        const double height = back->height();
        listBack_ = std::make_unique<IconSeat>(std::move(back));
        auto holder = std::make_shared<platform::Sprite>();
        listBack_->addChild(holder);
        list_ = std::make_unique<ScrollListComponet>(static_cast<int>(width), static_cast<int>(height));
        list_->init(holder, shape.renderer, shape.rowSkin, shape.across, 0, shape.gapAcross, shape.gapDown);
        list_->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &RechargePage::onTap);
    }
    // Listening starts in the base constructor, so a derived constructor may ask for the data
    // straight away.
    listen(D::EVENT_GET_TOPUP_DATA, &RechargePage::onVipData);
}

RechargePage::~RechargePage() = default;

void RechargePage::askVipData() {
    request(Player::FAMILY, Player::VIP_DATA);
}

void RechargePage::onVipData() {
    // The figures are read from the model, not from the event, so topUpData must hold the reply
    // before the event goes out.
    const platform::Value& vip = ModelLocator::Instance().systerProxy().topUpData;
    setChildText("currLvl", R::toText(vip[LEVEL]));
    setChildText("nextLvNumTxt", R::toText(vip[NEXT_LEVEL]));
}

void RechargePage::onTap() { onRowTapped(); }

void RechargePage::destroy() {
    if (list_) {
        // The listener goes before the list is destroyed, and the list before the seat that
        // contains it.
        list_->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &RechargePage::onTap);
        list_->destroy();
    }
    if (listBack_) listBack_->destroy();
    list_.reset();
    listBack_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
