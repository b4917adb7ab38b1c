/*
 * Requests the details of one item, draws them from the shared train proxy when the queue reports
 * their arrival, and sends the equip or unequip for the hero kept by showData. The reply itself is
 * not passed in: detailsArrived only learns whether it is this panel's. waiting_ shields a panel
 * with a request under way from being hidden by another's reply, and destroyed_ stops new requests
 * after destroy.
 */
#include "views/hero/EquipInfoPanle.h"

#include "classes/ModelLocator.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "models/train/HeroInfo.h"
#include "models/train/TrainDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/component/TextButton.h"
#include "views/hero/EquipDetailsQueue.h"

#include <array>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Enchant class captions by class 0, 1 and 2.
constexpr std::array<std::string_view, 3> ENCHANT_CAPTIONS{"2012,08022", "2012,08023", "2012,08024"};

// A value of 12 gives "+12", three spaces and the caption of the attribute code.
std::string attributeLine(std::string_view value, std::string_view code) {
    return "+" + std::string(value) + "   " + CodeMatchIconUtils::getIconNameByPorpAttribute(code);
}

std::string enchantLine(const Equipment& item) {
    if (!item.isEnchant) return {};
    // The class is used as an array index, so it is checked first. An unknown class still shows
    // its value: class 3 with value 5 gives " +5" without a caption.
    const bool known = item.enchantClass >= 0 && item.enchantClass < static_cast<int>(ENCHANT_CAPTIONS.size());
    const std::string caption = known ? Language::getLanguage(ENCHANT_CAPTIONS[static_cast<std::size_t>(item.enchantClass)]) : "";
    const std::string line = caption + " +" + std::to_string(item.enchantValue);
    const auto color = ColorProtocol::getEnchantTypeColor(item.enchantClass);
    return color ? ColorProtocol::getColorHtml(line, *color) : line;
}

}  // namespace

EquipInfoPanle::EquipInfoPanle(Kind kind) : kind_(kind) {
    setView(SKIN);
    if (auto skin = dis<platform::Sprite>("equipBtn")) {
        equipBtn_ = std::make_unique<TextButton>(std::move(skin));
        equipBtn_->setLabel(Language::getLanguage(kind_ == Kind::Equip ? "2012,08035" : "2012,08036"));
        equipBtn_->onTap([this] { wearOrTakeOff(); });
    }
    Language::setTxtByLanID(dis<platform::TextField>("SrequireLvTxt").get(), "2012,07007");
    Language::setTxtByLanID(dis<platform::TextField>("ScommandLvTxt").get(), "2012,07008");
}

EquipInfoPanle::~EquipInfoPanle() = default;

void EquipInfoPanle::showData(std::string_view itemId, std::shared_ptr<HeroInfo> hero) {
    if (destroyed_ || itemId.empty()) return;
    hero_ = std::move(hero);
    itemId_ = itemId;
    waiting_ = true;
    // Joins the queue before sending, so the panel is already listed when the reply comes.
    // shared_from_this needs the panel to be owned by a shared_ptr, so it cannot live on the
    // stack.
    EquipDetailsQueue::instance().asked(std::dynamic_pointer_cast<EquipInfoPanle>(shared_from_this()));
    request(Store::FAMILY, Store::DETAILS, platform::Value::array({itemId_}));
}

void EquipInfoPanle::detailsArrived(bool mine) {
    if (mine) {
        draw();
        waiting_ = false;
    } else if (!waiting_) {
        hide();
    }
}

void EquipInfoPanle::draw() {
    const auto item = ModelLocator::Instance().trainProxy().equipment;
    if (!item) return;
    setChildText("nameTxt",
                 ColorProtocol::getColorHtml(MarkupText::escape(item->Name), ColorProtocol::getEquipRate(item->Rate)));
    setChildText("desTxt", item->desc);
    setChildText("requireLvTxt", std::to_string(item->RequireLv));
    setChildText("enhanceLvTxt", item->StrengLv);
    setChildText("mainAtrriTxt", attributeLine(item->MainProp, item->MainCode));
    // The secondary value is text, so it is converted to test for zero; "0" leaves the line blank
    // instead of showing "+0".
    const bool noSub = platform::Value(item->SubProp).toInt() == 0;
    setChildText("subAtrriTxt", noSub ? "" : attributeLine(item->SubProp, item->SubCode));
    setChildText("enchantValue", enchantLine(*item));
    if (equipBtn_) equipBtn_->setLabel(Language::getLanguage(kind_ == Kind::Equip ? "2012,08035" : "2012,08036"));
}

void EquipInfoPanle::wearOrTakeOff() {
    // Without a hero there is no id to send, so the tap does nothing.
    if (destroyed_ || !hero_) return;
    request(Store::FAMILY, kind_ == Kind::Equip ? Store::EQUIP : Store::UNEQUIP,
            platform::Value::array({hero_->Id, itemId_}));
}

void EquipInfoPanle::destroy() {
    // The flag makes a repeated destroy leave the queue only once.
    if (!destroyed_) {
        destroyed_ = true;
        EquipDetailsQueue::instance().leave(this);
    }
    if (equipBtn_) equipBtn_->destroy();
    equipBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
