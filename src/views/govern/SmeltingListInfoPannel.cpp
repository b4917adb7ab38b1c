/*
 * Lets the player choose an ore and a smelting mode, and shows the chosen ore with its success and
 * critical rates. showData keeps the smelting record and fills the grid; a tap on a cell passes
 * the ore to setData, which stores it, works out the rates with the members from the slot source,
 * and announces the choice through the application. refreshInfo reuses the stored ore and record
 * to redraw the rates for other slots, so showData has to come first for the smelter's bonuses to
 * count.
 */
#include "views/govern/SmeltingListInfoPannel.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "events/ItemClickEvent.h"
#include "models/protocol/IconProtocol.h"
#include "platform/controls/ListItem.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/base/BaseView.h"
#include "views/component/IconSeat.h"
#include "views/component/RadioButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/govern/SmeltingPorpRender.h"
#include "views/store/StoreListView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kestoria {

namespace {

using platform::Value;

// Smelting record fields.
constexpr std::size_t SUCCESS_BONUS = 4;
constexpr std::size_t CRITICAL_BONUS = 5;
// Ore row columns.
constexpr std::size_t DESCRIPTION = 2;
constexpr std::size_t LEVEL = 3;
constexpr std::size_t COST = 4;
constexpr std::size_t PRICE = 5;
constexpr std::size_t BASE_SUCCESS = 6;
constexpr std::size_t BASE_CRITICAL = 7;
// Member row columns.
constexpr std::size_t MEMBER_SUCCESS = 3;
constexpr std::size_t MEMBER_CRITICAL = 4;

constexpr std::string_view SUCCESS_TEXT = "2012,09046";
constexpr std::string_view CRITICAL_TEXT = "2012,09047";

// The ore's figures: the field, the column, the text holding it ("" shows the value as sent).
struct Figure {
    std::string_view field;
    std::size_t column;
    std::string_view textId;
};
constexpr Figure FIGURES[] = {
    {"s_des", DESCRIPTION, ""},
    {"s_lv", LEVEL, "2012,10007"},
    {"s_cost", COST, "2012,09051"},
    {"s_price", PRICE, "2012,09052"},
};

// A filled slot holds the member's row; anything else counts as empty.
bool isMember(const Value& slot) { return slot.isArray(); }

double amount(const Value& v) { return SmeltingListInfoPannel::amount(v); }

// (1 + bonus / 100) of the smelter, then of each filled slot, times the base, left to right.
std::int64_t rateOf(const Value& record, std::size_t bonus, const Value& slots, std::size_t memberBonus,
                    const Value& base) {
    // With a bonus of 10, one member at 5 and a base of 20, 1.1 times 1.05 times 20 is 23.1, which
    // comes out as 23.
    double rate = 1 + amount(record[bonus]) / 100;
    for (std::size_t i = 0; i < 2; ++i) {
        if (isMember(slots[i])) rate *= 1 + amount(slots[i][memberBonus]) / 100;
    }
    rate *= amount(base);
    // The limits lie inside the 64-bit range, as converting a double beyond it is undefined.
    return static_cast<std::int64_t>(std::trunc(std::clamp(rate, -9.0e18, 9.0e18)));
}

}  // namespace

SmeltingListInfoPannel::SmeltingListInfoPannel(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(std::move(skin)), _grid(std::make_shared<StoreListView>()) {
    _grid->setStyle([] { return std::make_shared<SmeltingPorpRender>(); });
    _grid->setSize(CELL_SIZE, CELL_SIZE, GRID_ROWS, GRID_COLUMNS);
    // A cell still lit after the choice was cleared is picked again by a tap.
    _grid->setPicksSelectedCell(true);
    _grid->setX(GRID_X);
    _grid->setY(GRID_Y);
    this->skin()->addChild(_grid);
    _grid->addEventListener(ItemClickEvent::ITEM_CLICK, this, &SmeltingListInfoPannel::onItemClick, false, 0, true);
    _iconSeat = IconSeat::on(childOf<platform::Sprite>("iconSeat"));
    for (std::size_t i = 0; i < _modes.size(); ++i) {
        if (auto button = childOf<platform::Sprite>(MODES[i].button)) {
            _modes[i] = std::make_unique<RadioButton>(std::move(button), Language::getLanguage(MODES[i].labelId),
                                                      std::string(MODE_GROUP));
        }
    }
    // The first mode has no icon seat here, so icon i belongs to mode i + 1.
    for (std::size_t i = 0; i < _rubyIcons.size(); ++i) {
        if (auto seat = childOf<platform::Sprite>(MODES[i + 1].iconSeat)) {
            _rubyIcons[i] = std::make_unique<SmallIconSeat>(std::move(seat));
        }
    }
    Language::setTxtByLanID(childOf<platform::TextField>("s_choose").get(), "2012,09053");
}

SmeltingListInfoPannel::~SmeltingListInfoPannel() = default;

void SmeltingListInfoPannel::showData(const Value& ores, const Value& /*unused*/, const Value& record) {
    // Kept even without a grid, because the rates are worked out from it. Rates already on show
    // aren't redrawn here; the next setData or refreshInfo does that.
    _record = record;
    if (!_grid) return;
    std::vector<platform::ListItem> rows;
    if (ores.isArray()) {
        for (std::size_t i = 0; i < ores.size(); ++i) rows.emplace_back(ores[i]);
    }
    _grid->setDp(rows);
}

double SmeltingListInfoPannel::amount(const Value& v) {
    const double n = FieldReader::number(v);
    // NaN or infinity counts as 0: as a bonus it leaves the rate unchanged, as a base it makes the
    // rate 0.
    return std::isfinite(n) ? n : 0;
}

SmeltingListInfoPannel::Rates SmeltingListInfoPannel::ratesOf(const Value& ore, const Value& record,
                                                              const Value& slots) {
    Rates r;
    // Success stops at SUCCESS_CAP, while the critical rate has no such cap. Nothing is read from
    // the panel's own state, so rates can be worked out for an ore that isn't on show.
    r.success = std::min<std::int64_t>(
        rateOf(record, SUCCESS_BONUS, slots, MEMBER_SUCCESS, ore[BASE_SUCCESS]), SUCCESS_CAP);
    r.critical = rateOf(record, CRITICAL_BONUS, slots, MEMBER_CRITICAL, ore[BASE_CRITICAL]);
    return r;
}

void SmeltingListInfoPannel::refreshInfo(const Value& slots) {
    if (!_data.isArray()) return;
    showRates(ratesOf(_data, _record, slots));
}

void SmeltingListInfoPannel::showRates(const Rates& rates) {
    Language::setTxtByLanID(childOf<platform::TextField>("s_success").get(), SUCCESS_TEXT,
                            {std::to_string(rates.success) + "%"});
    Language::setTxtByLanID(childOf<platform::TextField>("s_cirt").get(), CRITICAL_TEXT,
                            {std::to_string(rates.critical) + "%"});
}

void SmeltingListInfoPannel::setData(const Value& ore) {
    if (!skin()) return;
    // Anything but an ore row clears the choice: the stored ore goes too, so a later refreshInfo
    // draws no rates.
    if (!ore.isArray()) {
        _data = Value();
        if (_iconSeat) _iconSeat->addDis(nullptr);
        for (const Figure& f : FIGURES) BaseView::setText(childOf<platform::TextField>(f.field).get(), "");
        for (std::string_view field : {"s_success", "s_cirt"}) {
            BaseView::setText(childOf<platform::TextField>(field).get(), "");
        }
        return;
    }
    // Stored before refreshInfo, which takes the ore from _data.
    _data = ore;
    // The slots are asked for at each choice rather than kept, so the rates follow what the source
    // gives at that moment.
    refreshInfo(_slotSource ? _slotSource() : Value::array());
    if (_iconSeat) _iconSeat->addDis(ObjectUtils::GetInstanceByClassName(SmeltingPorpRender::pictureOf(ore)));
    for (const Figure& f : FIGURES) {
        auto* field = childOf<platform::TextField>(f.field).get();
        const std::string value = FieldReader::toText(ore[f.column]);
        if (f.textId.empty()) {
            BaseView::setText(field, value);
        } else {
            Language::setTxtByLanID(field, f.textId, {value});
        }
    }
    // Sent last, when the panel already shows the new ore; an ore with no description is shown but
    // not announced.
    if (!FieldReader::toText(ore[DESCRIPTION]).empty()) {
        if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::EVENT_SMELT_ORE_NOW));
    }
}

void SmeltingListInfoPannel::onItemClick(ItemClickEvent& event) {
    const Value& ore = event.geListInfo().value();
    // A tap on a cell without an ore leaves the present choice as it is.
    if (ore.isArray()) setData(ore);
}

void SmeltingListInfoPannel::resetMode() {
    for (std::size_t i = 0; i < _modes.size(); ++i) {
        // The other modes are turned off explicitly, so mode() gives 0 after a reset.
        if (_modes[i]) _modes[i]->setSelect(i == 0);
        const Mode& m = MODES[i];
        if (m.price.empty()) continue;
        BaseView::setText(childOf<platform::TextField>(m.priceField).get(), m.price);
    }
    for (auto& icon : _rubyIcons) {
        if (icon) icon->addIcon(&IconProtocol::ICON_S020);
    }
}

// 0 is also the answer when no button is selected or the buttons are missing.
std::int32_t SmeltingListInfoPannel::mode() const {
    if (_modes[1] && _modes[1]->select()) return 1;
    if (_modes[2] && _modes[2]->select()) return 2;
    return 0;
}

void SmeltingListInfoPannel::destroy() {
    if (_grid) {
        // The listener comes off and the grid leaves the skin while the grid still exists.
        _grid->removeEventListener(ItemClickEvent::ITEM_CLICK, this, &SmeltingListInfoPannel::onItemClick);
        ObjectUtils::removeSelf(_grid.get());
        _grid->destroy();
    }
    _grid.reset();
    if (_iconSeat) _iconSeat->destroy();
    _iconSeat.reset();
    for (auto& m : _modes) {
        if (m) m->destroy();
        m.reset();
    }
    for (auto& icon : _rubyIcons) {
        if (icon) icon->destroy();
        icon.reset();
    }
    // Dropping the callback also releases whatever it captured.
    _slotSource = nullptr;
    BaseComponet::destroy();
}

}  // namespace kestoria
