/*
 * Turns the server's activity table into shortcut seats and a press on a seat into a window or a
 * war request. showData() places each row by its kind, getActionData() builds the record the seat
 * draws, and onPress() reads the kind back from that record's title. A war takes two steps: the
 * press arms a listener and sends a request, and the handler of the answer opens the view. The
 * shown_ flag outlives the table, so new data keeps the visibility set by show() or hide().
 */
#include "views/main/ActionLogic.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ActionTypeProtocol.h"
#include "net/CommandCodes.h"
#include "utils/CodeName.h"
#include "utils/FieldReader.h"
#include "views/component/list/ListComponet.h"
#include "views/main/AcitonRender.h"

#include <array>
#include <vector>

namespace kestoria {

using namespace CommandCodes;

namespace {

using T = ActionTypeProtocol;

// The icon of each kind, in kind order; the events' icon comes from the row's code.
constexpr std::string_view EVENT_ICON_PREFIX = "action_small_";
// Indexed by kind - 1. The first entry stays empty because getActionData() builds the icon of kind
// 1 from the row's code.
constexpr std::array<std::string_view, ActionLogic::MaxLen> ICONS{
    "", "icon_action_area", "icon_action_food", "action_mineFight_mc", "icon_rank", "god_Icon", "god_Icon"};

// The kind of a title, 1 to 7, or 0.
int kindOf(std::string_view title) {
    // ACTION_TYPES is in kind order, so a match at index 3 is kind 4. The switch in onPress()
    // relies on the same order.
    for (std::size_t i = 0; i < T::ACTION_TYPES.size(); ++i) {
        if (T::ACTION_TYPES[i] == title) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

ActionLogic::ActionLogic(const platform::DisplayObjectContainer& skin) : list_(std::make_unique<ListComponet>()) {
    list_->init(nullptr, nullptr, IRender::classOf<AcitonRender>(), {}, MaxLen, 1);
    list_->getItems(1, MaxLen, "aciton", skin);
    list_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &ActionLogic::onPress);
    listen(SHOW, &ActionLogic::show);
    listen(HIDE, &ActionLogic::hide);
}

ActionLogic::~ActionLogic() { destroy(); }

platform::Value ActionLogic::getActionData(std::string_view title, std::string_view iconCode, std::string_view label) {
    const int kind = kindOf(title);
    // Kind 1 joins the prefix and the code, kinds 2 to 7 take their fixed icon, and kind 0, an
    // unknown title, falls through to the code itself.
    std::string icon = kind == 1 ? CodeName::of(EVENT_ICON_PREFIX, iconCode)
                       : kind > 1 ? std::string(ICONS[static_cast<std::size_t>(kind - 1)])
                                  : std::string(iconCode);
    return platform::Value::object(
        {{"title", std::string(title)}, {"iconName", std::move(icon)}, {"label", std::string(label)}});
}

void ActionLogic::showData(const platform::Value& table) {
    data_ = table;
    if (!list_) return;
    const platform::Value rows = FieldReader::table(table);
    std::vector<platform::ListItem> slots;
    if (rows.isArray() && rows.size() > 0) {
        // Sized to all the seats at once, so a kind without a row leaves a null record and its
        // seat stays empty. A table without rows hands the list no records at all.
        slots.resize(MaxLen);
        const std::int32_t level = ModelLocator::Instance().playerProxy().Level;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const platform::Value row = rows[i];
            const auto kind = FieldReader::index(row[0], 1, MaxLen);
            // A row whose kind is outside 1 to 7 is skipped, and so is the gold-mine war below its
            // level: at level 29 a row of kind 4 is dropped, at level 30 it goes into slots[3].
            if (!kind || (*kind == 4 && level < MINE_FIGHT_LEVEL)) continue;
            slots[static_cast<std::size_t>(*kind - 1)] =
                getActionData(T::ACTION_TYPES[static_cast<std::size_t>(*kind - 1)], FieldReader::toText(row[1]),
                              FieldReader::toText(row[2]));
        }
    }
    list_->setData(std::move(slots));
    // Drawing a record makes its seat visible whatever the scene, so the remembered state is
    // applied again after the list has its data.
    if (shown_) {
        show();
    } else {
        hide();
    }
}

void ActionLogic::show() {
    shown_ = true;
    if (!list_) return;
    for (const auto& seat : list_->seats()) {
        // Empty seats stay hidden; only those holding a record are brought back.
        if (!seat->data().isNull()) seat->skin()->setVisible(true);
    }
}

void ActionLogic::hide() {
    shown_ = false;
    if (!list_) return;
    for (const auto& seat : list_->seats()) seat->skin()->setVisible(false);
}

void ActionLogic::onPress() {
    const IRender* seat = list_ ? list_->currSelectedItem() : nullptr;
    // An empty seat has no title to read a kind from, so a press on it does nothing.
    if (!seat || seat->data().isNull()) return;
    ViewController& views = ViewController::Instance();
    switch (kindOf(FieldReader::toText(seat->data().field("title")))) {
        case 1: views.showMissionView(0); break;
        case 2: enterAreaWar("area", War::AREA_ROOM); break;
        case 3: enterAreaWar("food", War::FOOD_ROOM); break;
        case 4: enterGoldWar(); break;
        case 5: views.showRankView(); break;
        case 6: views.showSacirficeView(0); break;
        case 7: views.showFeastView(0); break;
        default: break;
    }
}

// The war pressed last is the one whose lobby opens: a refused request leaves no second
// listener behind to open a war for another's lobby.
void ActionLogic::enterAreaWar(std::string kind, std::uint32_t request) {
    // Armed before the request goes out, so the answer finds its listener in place.
    listen(GameDefine::EVENT_AREA_WAR_GET_DATA_SUCESSES, &ActionLogic::onAreaWarData);
    areaWar_ = std::move(kind);
    ScreenKit::request(War::FAMILY, request);
}

void ActionLogic::enterGoldWar() {
    listen(GameDefine::EVENT_GOLD_WAR_ENTERWAR, &ActionLogic::onGoldWarEntered);
    goldWar_ = true;
    ScreenKit::request(War::FAMILY, War::GOLD_ENTER);
}

// Opening the war screen replaces the head-up display that holds this list: nothing of the list
// is touched after the opener.
void ActionLogic::onAreaWarData() {
    unlisten(GameDefine::EVENT_AREA_WAR_GET_DATA_SUCESSES, &ActionLogic::onAreaWarData);
    // Taken into a local before the member is cleared, since the opener below still needs it.
    const std::string kind = areaWar_.value_or("area");
    areaWar_.reset();
    ViewController::Instance().showFightTerm(true, kind);
}

void ActionLogic::onGoldWarEntered() {
    unlisten(GameDefine::EVENT_GOLD_WAR_ENTERWAR, &ActionLogic::onGoldWarEntered);
    goldWar_ = false;
    // The reply alone does not open the map; the proxy's flag tells whether the player was let in.
    if (ModelLocator::Instance().systerProxy().isGoldWar) ViewController::Instance().showGoldWarView();
}

void ActionLogic::destroy() {
    // The list doubles as the mark of a live object: once it is gone, a second call, such as the
    // destructor's after an explicit destroy(), returns here.
    if (!list_) return;
    releaseKit();
    areaWar_.reset();
    goldWar_ = false;
    list_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &ActionLogic::onPress);
    list_->destroy();
    list_.reset();
}

}  // namespace kestoria
