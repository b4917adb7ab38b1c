#include "views/announcement/AnnouncementFuli.h"

#include "models/AnnouncementProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/IconProtocol.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"

#include <array>
#include <utility>

namespace kestoria {

namespace {

using R = FieldReader;

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{
    {{"SamountTxt", "2012,19006"}, {"Scost1Txt", "2012,19007"}, {"ScostTxt", "2012,19005"}}};

}  // namespace

AnnouncementFuli::AnnouncementFuli() {
    setView(SKIN);
    if (auto seat = dis<platform::Sprite>("iconSeat")) iconSeat_ = std::make_unique<SmallIconSeat>(std::move(seat));
    if (auto seat = dis<platform::Sprite>("goldIcon")) goldIcon_ = std::make_unique<SmallIconSeat>(std::move(seat));
    if (auto btn = dis<platform::Sprite>("buyBtn")) {
        buyBtn_ = std::make_unique<TextButton>(std::move(btn));
        buyBtn_->setLabel(Language::getLanguage("2012,09019"));
        buyBtn_->setEnabled(false);
    }
    if (auto btn = dis<platform::Sprite>("cancelBtn")) {
        cancelBtn_ = std::make_unique<TextButton>(std::move(btn));
        cancelBtn_->setLabel(Language::getLanguage("2012,05016"));
    }
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
}

AnnouncementFuli::~AnnouncementFuli() = default;

void AnnouncementFuli::showData(AnnouncementProxy* proxy) {
    proxy_ = proxy;
    if (!proxy_) return;
    data_ = proxy_->announcementData.get();
    if (iconSeat_) iconSeat_->addIcon(&IconProtocol::ICON_S019);
    if (goldIcon_) goldIcon_->addIcon(&IconProtocol::ICON_S018);
    setText(dis<platform::TextField>("loginFuliTxt").get(), CodeMatchIconUtils::getDdropPropNameByType(R::toText(data_[7])));
    setText(dis<platform::TextField>("buyNumTxt").get(), R::toText(data_[10]) + "/" + R::toText(data_[9]));
    setText(dis<platform::TextField>("priceTxt").get(), R::toText(data_[11]));
    setText(dis<platform::TextField>("buyTxt").get(), "");
    setText(dis<platform::TextField>("spendTxt").get(), "");
    if (buyBtn_ && R::toWhole(data_[10]) == 0) buyBtn_->setEnabled(false);
}

void AnnouncementFuli::onClick(platform::MouseEvent& event) {
    if (cancelBtn_ && event.targetAs<platform::DisplayObject>() == cancelBtn_->skin().get()) ObjectUtils::removeSelf(this);
}

void AnnouncementFuli::destroy() {
    for (auto* seat : {iconSeat_.get(), goldIcon_.get()}) {
        if (seat) seat->destroy();
    }
    for (auto* btn : {buyBtn_.get(), cancelBtn_.get()}) {
        if (btn) btn->destroy();
    }
    iconSeat_.reset();
    goldIcon_.reset();
    buyBtn_.reset();
    cancelBtn_.reset();
    proxy_ = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
