/*
 * Lets the player choose how many soldiers to enlist and collect free ones. callData asks for the
 * soldier data; its arrival resets the choice, sets the limits and either starts the cooldown or
 * shows what can be collected. The slider and the Max button both write _currNum, which the texts
 * show and OK sends. A successful collection asks for the data again, so the counts shown come
 * from the server.
 */
#include "views/army/EnlistView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "events/SliderEvent.h"
#include "models/CollectionProxy.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/TimeChange.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// The slider's top value, which stands for the whole of _maxNum.
constexpr int SLIDER_TOP = 100;
constexpr double GRAIN_PER_LEVEL = 0.0025;
constexpr double GRAIN_BASE = 0.0625;
constexpr std::string_view COOLDOWN_TEXT = "2012,10034";
constexpr std::string_view AVAILABLE_TEXT = "2012,10033";

// The static captions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CAPTIONS{{
    {"SbuySoldierTxt", "2012,10035"},
    {"SenlistTxt", "2012,10036"},
    {"SunitAmountTxt", "2012,10037"},
    {"SconsumedGrainTxt", "2012,10038"},
    {"SdailyTxt", "2012,10039"},
    {"StiemReadTxt", "2012,10040"},
}};

}  // namespace

EnlistView::EnlistView() {
    setView(SKIN);
    if (auto skin = dis<platform::Sprite>("siderMc")) {
        slider_ = std::make_unique<SliderButton>(std::move(skin));
        slider_->addEventListener(SliderEvent::SLIDER_CHANGE, this, &EnlistView::onSlider);
    }
    const auto button = [this](std::string_view name, std::string_view text) {
        std::unique_ptr<TextButton> made;
        if (auto skin = dis<platform::Sprite>(name)) {
            made = std::make_unique<TextButton>(std::move(skin));
            made->setLabel(Language::getLanguage(text));
        }
        return made;
    };
    maxBtn_ = button("maxBtn", "2012,10030");
    okBtn_ = button("okBtn", "2012,03006");
    getBtn_ = button("getBtn", "2012,10032");
    if (maxBtn_) maxBtn_->onTap([this] {
        // The count is set here and not left to the slider, which the skin may lack.
        _currNum = _maxNum;
        if (slider_) slider_->setValue(SLIDER_TOP);
        refreshText();
    });
    if (okBtn_) okBtn_->onTap([this] {
        // OK is not disabled at a count of 0, so this test is what stops an empty order.
        if (_currNum > 0) request(Collection::FAMILY, Collection::ENLIST, Value::array({_currNum}));
    });
    if (getBtn_) getBtn_->onTap([] { request(Collection::FAMILY, Collection::COLLECT); });
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    // Both stay off until soldier data arrives, since the maximum and the collectable count are
    // still 0.
    if (maxBtn_) maxBtn_->setEnabled(false);
    if (getBtn_) getBtn_->setEnabled(false);
    // Without a running game there are no listeners and the level stays 0. The level is read just
    // once, so the grain cost does not follow a later level-up.
    if (GameApp::Instance()) {
        _playerLvl = ModelLocator::Instance().playerProxy().Level;
        listen(GameDefine::EVENT_GET_SOLDEER_DATA, &EnlistView::onGetSoldierData);
        listen(GameDefine::EVENT_COLLECTION_SOLIDERS, &EnlistView::onCollectionSoldiers);
        listen(GameDefine::EVENT_GET_SOLDIER_CHANGE, &EnlistView::onGetSoldierChange);
    }
    refreshText();
}

EnlistView::~EnlistView() = default;

void EnlistView::callData() { request(Collection::FAMILY, Collection::SOLDIER_DATA); }

// Rounded up on the total, not per soldier: at level 10, 100 soldiers cost (0.025 + 0.0625) * 100
// = 8.75, so 9 grain.
std::int64_t EnlistView::grainFor(std::int32_t level, std::int32_t count) {
    return static_cast<std::int64_t>(std::ceil((level * GRAIN_PER_LEVEL + GRAIN_BASE) * count));
}

void EnlistView::onGetSoldierData() {
    const SystermProxy& soldiers = ModelLocator::Instance().systerProxy();
    // The old choice is dropped because it could exceed the new maximum; the slider goes back to 0
    // below to match.
    _currNum = 0;
    _maxNum = soldiers.maxSoldiers;
    _currTimes = soldiers.count_soldiers;
    _cdTime = soldiers.CDSoldiers;
    if (maxBtn_) maxBtn_->setEnabled(_maxNum > 0);
    setChildText("getTxt", std::to_string(_currTimes));
    // No cooldown end yet (or an unreadable one) counts as none.
    if (cooldown_.startUntil(_cdTime)) {
        if (getBtn_) getBtn_->setEnabled(false);
    } else {
        showAvailability();
    }
    refreshText();
    if (slider_) slider_->setValue(0);
}

// Used both when no cooldown starts and as the countdown's end callback, so it relies on
// _currTimes from the latest data.
void EnlistView::showAvailability() {
    setChildText("getInfo", _currTimes > 0 ? Language::getLanguage(AVAILABLE_TEXT) : "");
    if (getBtn_) getBtn_->setEnabled(_currTimes > 0);
}

void EnlistView::showCooldown(double seconds) {
    setChildText("getInfo",
                 Language::getLanguage(COOLDOWN_TEXT) + TimeChange::instance().changTimerToShowHour(seconds));
}

void EnlistView::onSlider(SliderEvent& event) {
    // Rounded down, so the count never passes the slider's share: a maximum of 37 at 50 gives
    // 18.5, so 18. The top value gives the full maximum.
    _currNum = static_cast<std::int32_t>(std::floor(static_cast<double>(_maxNum) * event.getValue() / SLIDER_TOP));
    refreshText();
}

void EnlistView::refreshText() {
    setChildText("foodText", std::to_string(grainFor(_playerLvl, _currNum)));
    setChildText("currText", std::to_string(_currNum) + "/" + std::to_string(_maxNum));
}

// Nothing is counted locally: success fetches fresh data, and failure shows the text in column 1
// of the reply.
void EnlistView::onCollectionSoldiers() {
    const Value& reply = ModelLocator::Instance().collectionProxy().collectionSoliders;
    if (FieldReader::succeeded(reply)) {
        request(Collection::FAMILY, Collection::SOLDIER_DATA);
    } else {
        ViewController::showAlert1(FieldReader::toText(reply[1]));
    }
}

void EnlistView::onGetSoldierChange() { request(Collection::FAMILY, Collection::SOLDIER_DATA); }

void EnlistView::destroy() {
    if (slider_) {
        // The listener names this view, so it is removed while the slider still exists.
        slider_->removeEventListener(SliderEvent::SLIDER_CHANGE, this, &EnlistView::onSlider);
        slider_->destroy();
    }
    slider_.reset();
    for (auto* button : {maxBtn_.get(), okBtn_.get(), getBtn_.get()}) {
        if (button) button->destroy();
    }
    maxBtn_.reset();
    okBtn_.reset();
    getBtn_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
