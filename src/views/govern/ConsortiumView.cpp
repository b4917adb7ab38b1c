/*
 * Shows the merchants on offer and sends the requests to hire one or all. callData() asks for the
 * record; the data event runs onRecord(), which fills the seats and calls pick() for the current
 * one, and a click on a seat leads to pick() as well. pick() fills the detail panel and decides
 * whether the hire button works. hire() and hireAll() disable their button before anything is
 * sent, and a new record can enable it again. Parts the skin lacks stay null and are passed over.
 */
#include "views/govern/ConsortiumView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "commands/ReplyNotice.h"
#include "models/CollectionProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/component/IconSeat.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/govern/BusinessManInfo.h"
#include "views/govern/BusinessManItemReder.h"
#include "views/govern/TargetParterRender.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Record positions.
constexpr std::size_t TABLE = 0;
constexpr std::size_t HIRE_ALL_PRICE = 1;

constexpr std::string_view PICTURE = "trader_";
constexpr std::string_view HIRED = "2012,09040";
constexpr std::string_view HIRE_DONE = "2012,09041";
constexpr std::string_view HIRE_ALL_ASK = "2012,09042";

// The captions and the texts they show.
constexpr std::pair<std::string_view, std::string_view> CAPTIONS[] = {
    {"s_consortium", "2012,09004"},
    {"s_hireNewMerchant", "2012,09038"},
    {"s_hine", "2012,09039"},
    {"s_merchant", HIRED},
};

std::unique_ptr<SmallIconSeat> rubySeat(std::shared_ptr<platform::Sprite> skin) {
    if (!skin) return nullptr;
    auto seat = std::make_unique<SmallIconSeat>(std::move(skin));
    seat->addIcon(&IconProtocol::ICON_S020);
    return seat;
}

}  // namespace

ConsortiumView::ConsortiumView() {
    setView(SKIN);
    _hireBtn = TextButton::labelled(dis<platform::Sprite>("hireBtn"), "2012,09043");
    _hireAllBtn = TextButton::labelled(dis<platform::Sprite>("hireAllBtn"), "2012,09044");
    // Nothing can be hired until a record has come: onRecord() enables the hire-all button, pick()
    // the other one.
    for (auto* b : {_hireBtn.get(), _hireAllBtn.get()}) {
        if (b) b->setEnabled(false);
    }
    if (_hireBtn) _hireBtn->onTap([this] { hire(); });
    if (_hireAllBtn) _hireAllBtn->onTap([this] { hireAll(); });
    _rubyIcon = rubySeat(dis<platform::Sprite>("rubyIconSeat"));
    _rubyIconAll = rubySeat(dis<platform::Sprite>("rubyIconSeat1"));
    if (auto seat = dis<platform::Sprite>("iconSeat")) _iconSeat = std::make_unique<IconSeat>(std::move(seat));
    for (std::size_t i = 0; i < _seats.size(); ++i) {
        // Seat names count from 1, so _seats[0] is item1.
        if (auto skin = dis<platform::Sprite>("item" + std::to_string(i + 1))) {
            _seats[i] = std::make_unique<BusinessManItemReder>(std::move(skin));
        }
    }
    for (const auto& [field, textId] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), textId);
    listen(GameDefine::EVENT_BUSINESSlEAGUE_DATA, &ConsortiumView::onRecord);
    listen(GameDefine::EVENT_HIREBUSINESSMAN_BACK, &ConsortiumView::onHired);
}

ConsortiumView::~ConsortiumView() = default;

void ConsortiumView::callData() { request(Govern::FAMILY, Govern::MERCHANTS); }

void ConsortiumView::onRecord() {
    if (!dis()) return;
    const Value& r = ModelLocator::Instance().collectionProxy().businessLeagueData;
    // A price that reads as 0 keeps the button off.
    if (_hireAllBtn) _hireAllBtn->setEnabled(FieldReader::number(r[HIRE_ALL_PRICE]) != 0);
    const Value rows = FieldReader::table(r[TABLE]);
    for (std::size_t i = 0; i < _seats.size(); ++i) {
        if (!_seats[i]) continue;
        // Rows go to seats by position: with 3 rows the first three seats get merchants and the
        // others are emptied, so none keeps an old one.
        if (rows.isArray() && i < rows.size()) {
            _seats[i]->setData(std::make_shared<BusinessManInfo>(BusinessManInfo::fromRow(rows[i])));
        } else {
            _seats[i]->setData({});
        }
        _seats[i]->showData();
    }
    // Picking the same seat again brings the panel and the hire button in line with the new
    // record, for example after a hire. If that seat is now empty, the panel keeps its last texts.
    pick(_picked);
    setChildText("s_hireAllRuby", FieldReader::toText(r[HIRE_ALL_PRICE]));
}

// Only tells the player; the seats and the hire button wait for the next record.
void ConsortiumView::onHired() { ReplyNotice::box(Language::getLanguage(HIRE_DONE)); }

// A seat without a merchant changes nothing.
void ConsortiumView::pick(int index) {
    const auto* render = seat(index);
    const auto man = render ? render->info() : nullptr;
    if (!man) return;
    // Stored after the check, so a rejected index does not replace the last good pick, which
    // hire() reads.
    _picked = index;
    for (std::size_t i = 0; i < _seats.size(); ++i) {
        if (_seats[i]) _seats[i]->setSelected(static_cast<int>(i) == index);
    }
    setChildText("s_name", man->name);
    setChildText("s_info", man->info);
    if (_iconSeat) {
        _iconSeat->addDis(ObjectUtils::GetInstanceByClassName(TargetParterRender::assetName(PICTURE, man->id)));
    }
    if (_hireBtn) _hireBtn->setEnabled(!man->isGet);
    if (man->isGet) {
        Language::setTxtByLanID(dis<platform::TextField>("s_merchant").get(), HIRED);
    } else {
        setChildText("s_merchant", "");
    }
    setChildText("s_hireRuby", man->isGet ? std::string() : man->price);
    if (_rubyIcon) _rubyIcon->addIcon(man->isGet ? nullptr : &IconProtocol::ICON_S020);
}

void ConsortiumView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    for (std::size_t i = 0; i < _seats.size(); ++i) {
        if (_seats[i] && target == _seats[i]->skin().get()) {
            pick(static_cast<int>(i));
            return;
        }
    }
}

void ConsortiumView::hire() {
    const auto* render = seat(_picked);
    const auto man = render ? render->info() : nullptr;
    if (!man) return;
    // Needs no null check, as hire() runs from the tap handler set on this very button. Disabling
    // it first keeps a second tap from sending the request twice.
    _hireBtn->setEnabled(false);
    request(Govern::FAMILY, Govern::HIRE, Value::array({man->id}));
}

void ConsortiumView::hireAll() {
    _hireAllBtn->setEnabled(false);
    // The question may outlive the view, so both callbacks test the token first. The second also
    // tests the button, which destroy() resets while the object may still exist.
    const auto alive = lifeToken();
    AlertController::show(
        Language::getLanguage(HIRE_ALL_ASK), {}, AlertController::YES | AlertController::NO,
        [alive] {
            if (!alive.expired()) request(Govern::FAMILY, Govern::HIRE_ALL);
        },
        {},
        [this, alive] {
            if (!alive.expired() && _hireAllBtn) _hireAllBtn->setEnabled(true);
        });
}

void ConsortiumView::destroy() {
    for (auto& s : _seats) {
        if (s) s->destroy();
        s.reset();
    }
    for (auto* b : {&_hireBtn, &_hireAllBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    for (auto* s : {&_rubyIcon, &_rubyIconAll}) {
        if (*s) (*s)->destroy();
        s->reset();
    }
    if (_iconSeat) _iconSeat->destroy();
    _iconSeat.reset();
    // Comes last, after the parts whose skins were taken from the base view's clip.
    BaseView::destroy();
}

}  // namespace kestoria
