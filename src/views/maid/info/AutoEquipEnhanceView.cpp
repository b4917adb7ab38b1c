/*
 * Lets the player choose one piece of equipment and two amounts, and sends them as one enhancing
 * task. The constructor builds the fields and the list, then asks for the equipment. The answer
 * refills the list and selects its first entry, and the selection event sets _choice through
 * onSelect. Confirm goes by _choice alone, so it must be empty whenever nothing valid is selected.
 */
#include "views/maid/info/AutoEquipEnhanceView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/maid/MaidDataProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ScrollListComponet.h"
#include "views/maid/info/AutoHeroAndTechItemRender.h"
#include "views/maid/info/DigitInput.h"
#include "views/store/info/StrengthEquipInfo.h"

#include <array>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr int ACROSS = 2;
constexpr int GAP_ACROSS = 20;
constexpr int GAP_DOWN = 10;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CAPTIONS{{
    {"StitleTxt", "2012,12031"},
    {"SwaitTxt", "2012,12032"},
    {"SrateTxt", "2012,12033"},
    {"SenhanceNumTxt", "2012,12034"},
}};

}  // namespace

AutoEquipEnhanceView::AutoEquipEnhanceView() : MaidSetUpDialog(SKIN) {
    _gold = DigitInput::on(*this, "txt_gold", AMOUNT_CHARS, "0");
    _mp = DigitInput::on(*this, "txt_mp", AMOUNT_CHARS, "0");
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    if (auto seat = dis<platform::DisplayObjectContainer>("listBack")) {
        _list = std::make_unique<ScrollListComponet>();
        _list->init(seat, IRender::classOf<AutoHeroAndTechItemRender>(), AutoHeroAndTechItemRender::SKIN, ACROSS, 0,
                    GAP_ACROSS, GAP_DOWN);
        _list->addEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &AutoEquipEnhanceView::onSelect);
    }
    // Comes last, so that the list and its listener are ready when the answer is handled.
    sendCMD();
}

AutoEquipEnhanceView::~AutoEquipEnhanceView() = default;

void AutoEquipEnhanceView::sendCMD() {
    // Listening starts before the request goes out, so the answer cannot be missed.
    listen(GameDefine::EVENT_MAID_EQUIP_ENHANCE, &AutoEquipEnhanceView::onEquipment);
    request(Maid::FAMILY, Maid::ENHANCE_EQUIPMENT);
}

void AutoEquipEnhanceView::onEquipment() {
    // Cleared before anything else: if the new list is empty, the id of an earlier list must not
    // remain to be confirmed.
    _choice.clear();
    if (!_list) return;
    const auto& equipment = ModelLocator::Instance().maidDataProxy().enhanceData();
    _list->setData(std::vector<platform::ListItem>(equipment.begin(), equipment.end()));
    // Selecting the first entry is what sets _choice again; an empty list has no index 0 to
    // select.
    if (!equipment.empty()) _list->setSelectedIndex(0);
}

void AutoEquipEnhanceView::onSelect() {
    const IRender* cell = _list ? _list->currSelectedItem() : nullptr;
    // The id is copied into _choice, so it does not depend on the cell or record staying alive. A
    // cell without an equipment record leaves the choice as it was.
    if (const auto equip = cell ? cell->data().record<StrengthEquipInfo>() : nullptr) _choice = equip->equipID;
}

// Silent without a choice.
void AutoEquipEnhanceView::confirm() {
    if (_choice.empty()) return;
    create(MaidTaskRequest::enhanceTask(_choice, DigitInput::text(_gold.get()), DigitInput::text(_mp.get())));
}

void AutoEquipEnhanceView::destroy() {
    if (_list) {
        // Unhooked before the list is destroyed, so that tearing it down cannot call back into
        // onSelect.
        _list->removeEventListener(ScrollListComponet::SELECTED_ITEM_CHANGE, this, &AutoEquipEnhanceView::onSelect);
        _list->destroy();
    }
    _list.reset();
    _gold.reset();
    _mp.reset();
    MaidSetUpDialog::destroy();
}

}  // namespace kestoria
