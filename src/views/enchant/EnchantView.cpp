/*
 * Prices an enchant try on the piece last picked and sends it. A pick, a slider change and a press
 * on the VIP option all end in computeCosts(), which reads the shared current record, snaps the
 * knob and writes the prices. enchant() later reads the same controls again and sends the piece's
 * id, the strength and the VIP flag, but no price. The answer is read from the collection proxy in
 * onResult(), which tells the outcome and asks for the list again.
 */
#include "views/enchant/EnchantView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "events/SliderEvent.h"
#include "models/CollectionProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/RadioButton.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>
#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr double VIP_LABEL_WIDTH = 260;

constexpr std::string_view ENCHANT_LABEL = "2012,15094";
constexpr std::string_view VIP_LABEL = "2012,15091";
constexpr std::string_view REQUIRE_CAPTION = "2012,07007";
constexpr std::string_view RAISED = "2012,15099";
constexpr std::string_view UNCHANGED = "2012,15100";
constexpr std::string_view LOWERED = "2012,15101";
constexpr std::string_view DOUBLE_RARITY = "7004,0006";

// The three strengths: the slider values below `below` take this stop, cost base + per × k.
struct Band {
    int below;
    int stop;
    std::int32_t base;
    std::int32_t per;
    std::string_view costId;
};
// Rows must run in rising `below`, since bandOf() takes the first match, and each stop must lie
// inside its own band so that a snapped knob keeps its price.
constexpr std::array<Band, 3> BANDS{{
    {25, 0, 5, 3, "2012,15087"},
    {76, 50, 15, 8, "2012,15088"},
    {101, 100, 30, 16, "2012,15089"},
}};

// The bound is exclusive: 24 falls in the first band, 25 and 75 in the second, 76 in the third. A
// value above 100 also gets the last band.
const Band& bandOf(int v) {
    for (const Band& b : BANDS) {
        if (v < b.below) return b;
    }
    return BANDS.back();
}

}  // namespace

// For v 30, enchant value 12 and the doubling rarity, k is 2 and beryls are (15 + 8 × 2) × 2 = 62.
// Half is 31, and rubies are 5 for each started group of 3 half beryls: 11 × 5 = 55.
EnchantView::Costs EnchantView::costsOf(int v, std::int32_t enchantValue, std::string_view rarity) {
    const std::int32_t m = rarity == DOUBLE_RARITY ? 2 : 1;
    const auto k = static_cast<std::int32_t>(std::floor(enchantValue / 5.0));
    const Band& band = bandOf(v);
    const std::int32_t beryls = (band.base + band.per * k) * m;
    const auto half = static_cast<std::int32_t>(std::floor(beryls / 2.0));
    const auto rubies = static_cast<std::int32_t>(std::ceil(half / 3.0)) * 5;
    return {band.stop, beryls, half, rubies};
}

// The names follow the order of Shared, so the child "reverseBtn" serves as the disenchant button
// of this tab.
EnchantView::EnchantView() : EnchantListTab(SKIN, KIND, {"reverseBtn", "unbindBtn", "degradeBtn"}) {
    make(*this, _enchant, "enchantBtn", ENCHANT_LABEL);
    if (_enchant) _enchant->onTap([this] { enchant(); });
    // Hidden until a pick lets showSharedButtons() decide by the record.
    for (Shared b : {UNBIND, DEGRADE}) {
        if (auto* button = sharedButton(b)) button->skin()->setVisible(false);
    }
    if (auto skin = dis<platform::Sprite>("vipBtn")) {
        _vip = std::make_unique<RadioButton>(std::move(skin));
        _vip->setWrappedLabel(VIP_LABEL_WIDTH);
    }
    if (auto skin = dis<platform::Sprite>("enchantSlider")) {
        _slider = std::make_unique<SliderButton>(std::move(skin));
        // Set before the listener is added, so the start value cannot run onSlide().
        _slider->setValue(0);
        _slider->addEventListener(SliderEvent::SLIDER_CHANGE, this, &EnchantView::onSlide);
    }
    listen(GameDefine::EVENT_ENCHANT_RESULT, &EnchantView::onResult);
    callData();
}

EnchantView::~EnchantView() = default;

// The costs follow the controls: a VIP option that this list hides does not halve them.
void EnchantView::picked(const EnchantItemInfo& item) {
    _pickedValue = item.enchantValue;
    setChildText("SrequireLvTxt", Language::getLanguage(REQUIRE_CAPTION));
    setChildText("requireLvTxt", item.equipLevelDemand);
    if (_enchant) {
        _enchant->skin()->setVisible(true);
        _enchant->setEnabled(!item.isFull);
    }
    if (_slider) _slider->skin()->setVisible(true);
    if (_vip) _vip->skin()->setVisible(FieldReader::isTrue(listField(3)));
    showSharedButtons(item);
    // Must come last, because vipTicked() reads the visibility set above.
    computeCosts();
}

void EnchantView::onSlide(SliderEvent&) { computeCosts(); }

// The press may land on a child of the option's skin, hence the contains() test beside the direct
// match.
void EnchantView::clicked(const platform::DisplayObject& target) {
    // The option has flipped itself by now.
    if (_vip && (&target == _vip->skin().get() || _vip->skin()->contains(&target))) computeCosts();
}

// With no current record the slider and the option only move.
void EnchantView::computeCosts() {
    const auto& item = current();
    if (!item || !_slider) return;
    const Costs c = costsOf(_slider->value(), item->enchantValue, item->equipRate);
    if (item->enchantValue == 0) {
        setChildText("SenchantValue", "");
        setChildText("enchantValue", "");
    }
    // Snapping is stable: the stop lies in the band it came from, so a second pass changes nothing
    // and bandOf(c.stop) below finds the same row.
    _slider->setValue(c.stop);
    setChildText("costTxt", Language::getLanguage(bandOf(c.stop).costId, {vipTicked() ? c.half : c.beryls}));
    if (_vip) _vip->setLabel(Language::getLanguage(VIP_LABEL, {c.rubies}));
}

// The VIP option counts only while it is shown: a hidden paid option is never sent ticked.
bool EnchantView::vipTicked() const { return _vip && _vip->skin()->visible() && _vip->select(); }

void EnchantView::enchant() {
    const auto& item = current();
    if (!item || !_slider) return;
    const int v = _slider->value();
    // These limits repeat those of BANDS and must change with them, or the strength sent would
    // differ from the one priced.
    const int strength = v < 25 ? 0 : (v > 75 ? 2 : 1);
    // Needs no null check, as enchant() is run by this button's own tap. It stays off until
    // onResult().
    _enchant->setEnabled(false);
    request(Store::FAMILY, Store::ENCHANT, Value::array({item->equipID, strength, vipTicked() ? 1 : 0}));
}

void EnchantView::onResult() {
    // Comes before the success test, so a refused try does not leave the button off.
    if (_enchant) _enchant->setEnabled(true);
    const Value& reply = ModelLocator::Instance().collectionProxy().enchantResult;
    if (!FieldReader::succeeded(reply)) return;
    const std::string text = FieldReader::toText(reply[1]);
    const std::int32_t outcome = FieldReader::toWhole(reply[2]);
    const std::int32_t d = FieldReader::toWhole(reply[3]);
    const std::int32_t held = _pickedValue;
    if (outcome == 1) SimpleAlertTip::showMsg(Language::getLanguage(RAISED, {text, d}));
    if (outcome == 0) SimpleAlertTip::showMsg(Language::getLanguage(UNCHANGED));
    if (outcome == -1) {
        // A loss is told as no more than the piece held at the pick: held 10 with d -4 shows -4,
        // held 3 with d -5 shows -3, and held 0 reads as unchanged.
        if (held + d >= 0) {
            SimpleAlertTip::showMsg(Language::getLanguage(LOWERED, {text, d}));
        } else if (held > 0) {
            SimpleAlertTip::showMsg(Language::getLanguage(LOWERED, {text, -held}));
        } else {
            SimpleAlertTip::showMsg(Language::getLanguage(UNCHANGED));
        }
    }
    callData();
}

void EnchantView::destroy() {
    if (_slider) {
        // The listener goes while the slider still exists; after the reset there is nothing left
        // to remove it from.
        _slider->removeEventListener(SliderEvent::SLIDER_CHANGE, this, &EnchantView::onSlide);
        _slider->destroy();
        _slider.reset();
    }
    if (_enchant) _enchant->destroy();
    _enchant.reset();
    if (_vip) _vip->destroy();
    _vip.reset();
    EnchantListTab::destroy();
}

}  // namespace kestoria
