/*
 * Builds the worship window on its skin and carries its dialogue of requests and answers. The
 * constructor wires seats, buttons and listeners before it asks for data; the answer events then
 * copy the proxies' values into data_ and level_ and fill the list. A press leads to a
 * confirmation alert, whose handler plays the animations and sends the request. A successful
 * worship shows its result and asks for the data again, which brings the window back to the
 * drawing step.
 */
#include "views/worship/WorshipView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/tip/SimpleTxtTip.h"
#include "views/worship/GodItemRender.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using D = GameDefine;
using R = FieldReader;
using platform::Value;

// Sent in place of a god id; ids that name a god start at 1, so 0 cannot be mistaken for one.
constexpr std::int32_t ALL_GODS = 0;
// Where the result text floats up.
constexpr double TIP_X = 500;
constexpr double TIP_Y = 300;

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CAPTIONS{
    {{"worshipTxt", "2012,18016"}, {"chooseTxt", "2012,18017"}, {"pointTxt", "2012,18018"}}};

}  // namespace

WorshipView::WorshipView() {
    setView(SKIN);
    // Without this container no list is made, which is one reason why the other methods test list_
    // before using it.
    if (auto seats = dis<platform::DisplayObjectContainer>("god_List")) {
        list_ = std::make_unique<ListComponet>();
        list_->init(nullptr, nullptr, IRender::classOf<GodItemRender>(), {}, GodItemRender::GODS, 1);
        list_->getItems(1, GodItemRender::GODS, "god", *seats);
        list_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &WorshipView::onSeatSelected);
    }
    allCreatBtn_ = TextButton::labelled(dis<platform::Sprite>("allCreatBtn"), "2012,18019");
    if (allCreatBtn_) allCreatBtn_->onTap([this] { askAll(); });
    if (auto close = dis<platform::Sprite>("close_btn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    for (const auto& [child, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(child).get(), id);
    // The listeners stand before callData(), so that no answer can come before there is someone to
    // hear it.
    listen(D::EVENT_GET_WORSHIP_SUCESS, &WorshipView::onWorshipData);
    listen(D::EVENT_WORSHIP_SUCCESS_DATA, &WorshipView::onWorshipped);
    listen(D::EVENT_PLAYER_UPDATE, &WorshipView::onPlayerUpdate);
    callData();
}

WorshipView::~WorshipView() = default;

void WorshipView::callData() {
    request(Collection::FAMILY, Collection::WORSHIP_DATA);
    request(Player::FAMILY, Player::PLAYER_STATUS);
}

// Seats count from 1 and the vector from 0: god(1) is seats()[0], while god(0) and, with five
// seats, god(6) give null. The cast also gives null for an item of another class.
GodItemRender* WorshipView::god(int k) const {
    if (!list_ || k < 1 || k > static_cast<int>(list_->seats().size())) return nullptr;
    return dynamic_cast<GodItemRender*>(list_->seats()[static_cast<std::size_t>(k - 1)].get());
}

// Only stores the level; the worship-all button is judged again when the next worship data arrive.
void WorshipView::onPlayerUpdate() { level_ = ModelLocator::Instance().playerProxy().Level; }

void WorshipView::onWorshipData() {
    if (!list_) return;
    data_ = ModelLocator::Instance().systerProxy().worshipData;
    level_ = ModelLocator::Instance().playerProxy().Level;
    if (allCreatBtn_) allCreatBtn_->setEnabled(level_ >= WORSHIP_ALL_LEVEL);
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(D::EVENT_REFRESH_WORSHIP_DATA));
    // Handlers of the event just dispatched may have destroyed this window, which resets list_, so
    // it is tested a second time before use.
    if (!list_) return;
    // Element 2 holds the god rows and element 3 the price of worshipping all, which askAll()
    // quotes again in its question.
    list_->setData(R::table(data_[2]));
    setChildText("costTxt", R::toText(data_[3]) + Language::getLanguage("2012,23021"));
}

void WorshipView::onWorshipped() {
    const Value result = ModelLocator::Instance().systerProxy().worshipSuccessData;
    SimpleTxtTip::getInstance().showMSG(R::toText(result[2]), TIP_X, TIP_Y);
    // The new answer passes through onWorshipData(), which redraws the seats and the cost.
    request(Collection::FAMILY, Collection::WORSHIP_DATA);
}

void WorshipView::onSeatSelected() {
    const auto* seat = list_ ? dynamic_cast<const GodItemRender*>(list_->currSelectedItem()) : nullptr;
    if (!seat || !seat->unlocked()) return;
    // The id goes into the request and k finds the seat to animate: selected index 2 is seat 3,
    // whatever id its row holds. Both are copied into the handler, so a later change of selection
    // does not alter what the player confirmed.
    const std::int32_t id = seat->godId().value_or(0);
    const int k = list_->selectedIndex() + 1;
    AlertController::show(Language::getLanguage("2012,18027", {seat->price()}), {},
                          AlertController::YES | AlertController::NO, [this, alive = lifeToken(), k, id] {
                              if (alive.expired() || !list_) return;
                              if (auto* yes = god(k)) yes->play();
                              worship(id);
                          });
}

void WorshipView::askAll() {
    // The price comes from the worship data, so there is nothing to ask before the first answer.
    if (data_.isNull()) return;
    AlertController::show(Language::getLanguage("2012,18027", {data_[3]}), {}, AlertController::YES | AlertController::NO,
                          [this, alive = lifeToken()] {
                              // The token comes first because list_ is read through this, which
                              // may be gone when the player answers. The test of list_ covers a
                              // window that was destroyed while its object still exists.
                              if (alive.expired() || !list_) return;
                              // Only the five seats there are; a larger count animates them all.
                              const int last = std::min(GodItemRender::bitNum, GodItemRender::GODS);
                              // With bitNum at 3 seats 1 to 3 play; at 0 none does, yet the
                              // request still goes out.
                              for (int k = 1; k <= last; ++k) {
                                  if (auto* seat = god(k)) seat->play();
                              }
                              worship(ALL_GODS);
                          });
}

void WorshipView::worship(std::int32_t id) { request(Collection::FAMILY, Collection::WORSHIP, Value::array({Value(id)})); }

void WorshipView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (closeBtn_ && target == closeBtn_->skin().get()) destroy();
}

// The listener is taken off while the list still exists, and the base class comes last. Since the
// pointers are reset and tested, a repeated call passes over the parts already released.
void WorshipView::destroy() {
    if (list_) {
        list_->removeEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &WorshipView::onSeatSelected);
        list_->destroy();
    }
    list_.reset();
    if (allCreatBtn_) allCreatBtn_->destroy();
    if (closeBtn_) closeBtn_->destroy();
    allCreatBtn_.reset();
    closeBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
