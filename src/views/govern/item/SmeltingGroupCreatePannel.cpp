/*
 * Gathers the settings of a new smelting team and sends them as one request. The constructor binds
 * the clip's children and tolerates absent ones, so the readers check for null. On a tap of the
 * create button, create combines what mode and typedNumber read from the controls with the ore
 * record held by the smelting tab's list panel. That record isn't kept here: it is looked up at
 * the moment of the tap, so it is the one current then.
 */
#include "views/govern/item/SmeltingGroupCreatePannel.h"

#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/base/BaseView.h"
#include "views/component/RadioButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"
#include "views/govern/SmeltingListInfoPannel.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/item/SmeltingGroupPannel.h"

#include <limits>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Index of the ore's code within the array record held by the smelting tab's list panel.
constexpr std::size_t ORE_CODE = 0;
constexpr std::string_view DIGITS = "0-9";

using Mode = SmeltingListInfoPannel::Mode;

struct Caption {
    std::string_view field;
    std::string_view textId;
};
constexpr Caption CAPTIONS[] = {
    {"s_levellimit", "2012,09057"},
    {"s_smelingMode", "2012,09058"},
    {"s_teamLimit", "2012,09059"},
};

}  // namespace

SmeltingGroupCreatePannel::SmeltingGroupCreatePannel(std::shared_ptr<platform::Sprite> clip)
    : BaseComponet(std::move(clip)) {
    // The entry at index 0 of MODES is passed over: seat 0 takes MODES[1] and seat 1 takes
    // MODES[2].
    for (std::size_t i = 0; i < _modes.size(); ++i) {
        // The two paid modes of the smelting tab, numbered as there.
        const Mode& m = SmeltingListInfoPannel::MODES[i + 1];
        if (auto button = childOf<platform::Sprite>(m.button)) {
            _modes[i] = std::make_unique<RadioButton>(std::move(button), Language::getLanguage(m.labelId),
                                                      std::string(MODE_GROUP));
        }
        if (auto seat = childOf<platform::Sprite>(m.iconSeat)) {
            _rubyIcons[i] = std::make_unique<SmallIconSeat>(std::move(seat));
            _rubyIcons[i]->addIcon(&IconProtocol::ICON_S020);
        }
        BaseView::setText(childOf<platform::TextField>(m.priceField).get(), m.price);
    }
    _backBtn = TextButton::labelled(childOf<platform::Sprite>("backBtn"), "2012,09063");
    _createBtn = TextButton::labelled(childOf<platform::Sprite>("createBtnBtn"), "2012,09062");
    for (const Caption& c : CAPTIONS) Language::setTxtByLanID(childOf<platform::TextField>(c.field).get(), c.textId);
    _input = childOf<platform::TextField>("inputTxt");
    if (_input) {
        _input->setType(platform::TextFieldType::Input);
        _input->setRestrict(std::string(DIGITS));
        // Starts the field at zero, so it holds a valid number before anything is typed.
        _input->setText("0");
    }
    if (_createBtn) _createBtn->onTap([this] { create(); });
}

SmeltingGroupCreatePannel::~SmeltingGroupCreatePannel() = default;

// Turns the seat of the selected radio button back into its MODES index: seat 0 gives 1, seat 1
// gives 2. A button the skin lacked is passed over, and after destroy the answer is 0.
std::int32_t SmeltingGroupCreatePannel::mode() const {
    for (std::size_t i = 0; i < _modes.size(); ++i) {
        if (_modes[i] && _modes[i]->select()) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

// Digits only reach the field; a number past the 32-bit range stops at its top.
std::int32_t SmeltingGroupCreatePannel::typedNumber() const {
    // The comparison is made in double, before the cast, because casting a double outside the
    // 32-bit range is undefined. For "3000000000" the result is 2147483647.
    constexpr double TOP = std::numeric_limits<std::int32_t>::max();
    const double typed = _input ? SmeltingListInfoPannel::amount(Value(_input->text())) : 0;
    if (typed >= TOP) return std::numeric_limits<std::int32_t>::max();
    return typed > 0 ? static_cast<std::int32_t>(typed) : 0;
}

void SmeltingGroupCreatePannel::create() {
    const SmeltingView* tab = SmeltingGroupPannel::smeltingTab();
    const SmeltingListInfoPannel* panel = tab ? tab->listInfoPannel() : nullptr;
    // Without the smelting tab on show, or with no array record in its panel, there is no ore to
    // name and nothing is sent.
    if (!panel || !panel->data().isArray()) return;
    // The order of the fields is the request's layout: ore code, typed number, true, mode. The
    // mode is 0 when neither button is selected.
    request(Govern::FAMILY, Govern::CREATE_TEAM, Value::array({panel->data()[ORE_CODE], typedNumber(), true, mode()}));
}

void SmeltingGroupCreatePannel::destroy() {
    for (auto& m : _modes) {
        if (m) m->destroy();
        m.reset();
    }
    for (auto& icon : _rubyIcons) {
        if (icon) icon->destroy();
        icon.reset();
    }
    // The loop runs over pointers to the members, so reset empties the members themselves.
    for (auto* b : {&_backBtn, &_createBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    _input.reset();
    BaseComponet::destroy();
}

}  // namespace kestoria
