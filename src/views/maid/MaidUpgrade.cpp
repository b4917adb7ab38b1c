/*
 * Runs the upgrade as a cycle of requests and answers. callData asks for an offer, onOffer draws
 * it, a pick opens a confirmation whose callback sends the upgrade, and onUpgraded raises the
 * level and starts the cycle again. The level is kept in _level, apart from the maid state, so
 * that callData can tell at once whether the top is reached without waiting for a fresh state.
 */
#include "views/maid/MaidUpgrade.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/maid/MaidDataProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/list/ListComponet.h"
#include "views/maid/info/MaidUpgradePersonItemRender.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Maid state and offer positions.
constexpr std::size_t MAID_LEVEL = 2;
constexpr std::size_t CANDIDATES = 0;
constexpr std::size_t DESCRIPTION = 1;
constexpr std::size_t ACTIVATED = 2;
constexpr std::size_t PRICE = 3;
// Indexes a candidate's own row, unlike the four positions above, which index the offer itself.
constexpr std::size_t PICTURE_ID = 1;

constexpr std::string_view TITLE = "2012,12063";
constexpr std::string_view EFFECT = "2012,12003";
constexpr std::string_view ACTIVATED_TEXT = "2012,12004";
constexpr std::string_view CONFIRM = "2012,12064";
constexpr std::string_view CAPTION_COLOUR = "#FEB43F";
constexpr std::string_view DESCRIPTION_COLOUR = "#FFFFFF";

const Value& maidState() { return ModelLocator::Instance().maidDataProxy().miadData(); }

// The level of the maid state, none before any state arrived.
std::optional<std::int32_t> stateLevel() {
    const Value& state = maidState();
    // A state too short to hold the level counts as no state, so the caller gets nullopt instead
    // of a made-up number.
    if (!state.isArray() || state.size() <= MAID_LEVEL) return std::nullopt;
    return FieldReader::toWhole(state[MAID_LEVEL]);
}

}  // namespace

MaidUpgrade::MaidUpgrade() : _level(stateLevel()) {
    setView(SKIN);
    // If the skin is no container, _list stays null; the handlers and destroy() check for that.
    if (const auto* skin = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get())) {
        _list = std::make_unique<ListComponet>();
        _list->init(nullptr, nullptr, IRender::classOf<MaidUpgradePersonItemRender>(), {}, CELLS, 1);
        _list->getItems(1, CELLS, "item", *skin);
        _list->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MaidUpgrade::onPick);
    }
    listen(GameDefine::EVENT_MAID_GET_UPGRADE_DATA_SUCESSES, &MaidUpgrade::onOffer);
    listen(GameDefine::EVENT_MAID_UPGRADE_SUCESSES, &MaidUpgrade::onUpgraded);
}

MaidUpgrade::~MaidUpgrade() = default;

void MaidUpgrade::callData() {
    // An unknown level does not count as the top, so a tab built before any state still asks.
    if (!atTop()) request(Maid::FAMILY, Maid::UPGRADE_OFFER);
}

void MaidUpgrade::onOffer() {
    // Filled in only while empty: after an upgrade the level has already been raised here, and
    // taking it from the state again would mix two sources.
    if (!_level) _level = stateLevel();
    const Value& offer = ModelLocator::Instance().maidDataProxy().upgradeListData;
    if (_list) _list->setData(FieldReader::table(offer[CANDIDATES]));
    // The next level is capped at the top: a state level of 2 gives 3 in the title, and 4 stays 4.
    const std::int32_t next = std::min(FieldReader::toWhole(maidState()[MAID_LEVEL]) + 1, TOP_LEVEL);
    Language::setTxtByLanID(dis<platform::TextField>("titleTxt").get(), TITLE, {next});
    setChildText("txt_upgrade",
                 ColorProtocol::getColorHtml(Language::getLanguage(EFFECT), CAPTION_COLOUR) +
                     ColorProtocol::getColorHtml(FieldReader::toText(offer[DESCRIPTION]), DESCRIPTION_COLOUR));
    setChildText("activatedTxt", ColorProtocol::getColorHtml(Language::getLanguage(ACTIVATED_TEXT, {offer[ACTIVATED]}),
                                                             CAPTION_COLOUR));
}

void MaidUpgrade::onPick() {
    const IRender* cell = _list ? _list->currSelectedItem() : nullptr;
    // A cell without a row has nothing to buy, and at the top level no upgrade is sent.
    if (!cell || !cell->data().value().isArray() || atTop()) return;
    // Taken out of the cell now, because the callback runs after the dialog is answered, when the
    // cell may hold another offer.
    const Value picture = cell->data().value()[PICTURE_ID];
    const Value& offer = ModelLocator::Instance().maidDataProxy().upgradeListData;
    AlertController::show(Language::getLanguage(CONFIRM, {offer[PRICE]}), {}, AlertController::YES | AlertController::NO,
                          [picture] { request(Maid::FAMILY, Maid::UPGRADE, Value::array({picture})); });
}

void MaidUpgrade::onUpgraded() {
    _level = _level.value_or(0) + 1;
    // onOffer takes the title's level from the state, so the state is asked for before the offer.
    // At level 3 the count becomes 4 and callData then sends nothing.
    request(Maid::FAMILY, Maid::STATE);
    callData();
}

void MaidUpgrade::destroy() {
    if (_list) {
        // The listener points at this view, so it is removed while the list still exists.
        _list->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MaidUpgrade::onPick);
        _list->destroy();
    }
    _list.reset();
    BaseView::destroy();
}

}  // namespace kestoria
