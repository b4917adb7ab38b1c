/*
 * Offers to reverse the picked piece or shard and sends the request once the question is answered.
 * picked() draws the tab's own lines and decides whether the ruby option is shown, using the last
 * list reply, the shared buttons and the price table. ask() leaves the tick unread until the
 * answer, so it is the option's state at that moment that is sent. onResult() then reads its text
 * from the collection proxy and asks for the list again.
 */
#include "views/enchant/ReverseView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "views/AlertController.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>
#include <array>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr double RUBY_LABEL_WIDTH = 260;

constexpr std::string_view REVERSE_LABEL = "2012,15097";
constexpr std::string_view ENHANCE_CAPTION = "2012,07008";
constexpr std::string_view SHARDS = "2012,07032";
constexpr std::string_view RUBY_LABEL = "2012,15103";
constexpr std::string_view QUESTION = "2012,15109";

// The ruby option by rarity: beryls back and rubies for a piece; for n shards, beryls n × a
// and rubies n × b.
struct OfferRow {
    std::string_view rarity;
    std::int32_t pieceBeryls;
    std::int32_t pieceRubies;
    std::int32_t shardBeryls;
    std::int32_t shardRubies;
};
// Columns hold beryls before rubies, while Offer holds rubies first, so offerOf() swaps them.
constexpr std::array<OfferRow, 4> OFFERS{{
    {"7004,0003", 3, 5, 1, 2},
    {"7004,0004", 16, 25, 3, 5},
    {"7004,0005", 30, 50, 3, 5},
    {"7004,0006", 120, 200, 3, 5},
}};

}  // namespace

// With rarity "7004,0004" a whole piece gives 25 rubies and 16 beryls, and 7 shards give 5 × 7 =
// 35 rubies and 3 × 7 = 21 beryls. The shard count is ignored for a piece.
std::optional<ReverseView::Offer> ReverseView::offerOf(std::string_view rarity, bool isShard, std::int32_t shards) {
    const auto row = std::find_if(OFFERS.begin(), OFFERS.end(), [&](const OfferRow& r) { return r.rarity == rarity; });
    if (row == OFFERS.end()) return std::nullopt;
    if (isShard) return Offer{row->shardRubies * shards, row->shardBeryls * shards};
    return Offer{row->pieceRubies, row->pieceBeryls};
}

ReverseView::ReverseView() : EnchantListTab(SKIN, KIND, {"disenchantBtn", "unbindBtn", "degradeBtn"}) {
    make(*this, _reverse, "reserveBtn", REVERSE_LABEL);
    if (_reverse) _reverse->onTap([this] { ask(); });
    if (auto skin = dis<platform::Sprite>("radioBtn")) {
        _ruby = std::make_unique<RadioButton>(std::move(skin));
        _ruby->setWrappedLabel(RUBY_LABEL_WIDTH);
    }
    listen(GameDefine::EVENT_REVERSE_RESULT, &ReverseView::onResult);
}

// Defined here, where the button types are complete; the header only declares them, and the
// unique_ptr members need the full types to delete.
ReverseView::~ReverseView() = default;

void ReverseView::picked(const EnchantItemInfo& item) {
    if (_reverse) {
        _reverse->setEnabled(true);
        _reverse->skin()->setVisible(true);
    }
    // Shards show their count as current/maximum in the colour of their rarity. A whole piece
    // writes an empty text, which wipes the count of a shard picked before.
    setChildText("shardTxt", item.isShard ? ColorProtocol::getColorHtml(
                                         Language::getLanguage(SHARDS, {std::to_string(item.currShard) + "/" +
                                                                        std::to_string(item.maxShard)}),
                                         ColorProtocol::getEquipRate(item.equipRate))
                                   : std::string());
    setChildText("SenhanceLvTxt", Language::getLanguage(ENHANCE_CAPTION));
    setChildText("enhanceLvTxt", std::to_string(item.currentStrengthLevel));
    // Must run before `plain` is worked out, since sharedShown() has to answer for this record and
    // not for the previous one.
    showSharedButtons(item);
    const auto offer = offerOf(item.equipRate, item.isShard, item.currShard);
    const bool plain = !sharedShown(UNBIND) && !sharedShown(DEGRADE) && !sharedShown(DISENCHANT);
    // A rarity without a row offers nothing, rather than the last piece's price.
    const bool offered = FieldReader::isTrue(listField(4)) && plain && offer;
    if (!_ruby) return;
    _ruby->skin()->setVisible(offered);
    _ruby->setLabel(offer ? Language::getLanguage(RUBY_LABEL, {offer->rubies, offer->beryls}) : std::string());
}

// A tick left on a hidden option counts as no, so rubies are not asked for without the offer on
// screen.
bool ReverseView::rubyTicked() const { return _ruby && _ruby->skin()->visible() && _ruby->select(); }

void ReverseView::ask() {
    const auto item = current();
    if (!item) return;
    // The box can outlive the tab, so the callback holds it weakly and does nothing once it is
    // gone.
    const std::weak_ptr<ReverseView> weak = platform::holdOf(this);
    // Copied now, so the request names the piece the question was about even if another is picked
    // meanwhile.
    const std::string id = item->equipID;
    // The name goes into marked-up text, so it is escaped to be read as plain characters.
    AlertController::show(Language::getLanguage(QUESTION, {MarkupText::escape(item->equipName)}), "",
                          AlertController::YES | AlertController::NO, [weak, id] {
                              const auto self = weak.lock();
                              if (!self) return;
                              // destroy() resets the button, and the tab object may still be held
                              // elsewhere by then, hence the second check.
                              if (self->_reverse) self->_reverse->setEnabled(false);
                              request(Store::FAMILY, Store::REVERSE, Value::array({id, self->rubyTicked() ? 1 : 0}));
                          });
}

void ReverseView::onResult() {
    if (_reverse) _reverse->setEnabled(true);
    const std::string& text = ModelLocator::Instance().collectionProxy().reverseBerylsGot;
    if (!text.empty()) SimpleAlertTip::showMsg(text);
    // Reset before the list is asked for, because the reply highlights the remembered cell and the
    // reversed entry may no longer be at the old place.
    SELECTEDINDEX = 0;
    callData();
}

void ReverseView::destroy() {
    if (_reverse) _reverse->destroy();
    _reverse.reset();
    if (_ruby) _ruby->destroy();
    _ruby.reset();
    EnchantListTab::destroy();
}

}  // namespace kestoria
