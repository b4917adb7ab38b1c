/*
 * Turns a slider position into an amount to donate. A slide event and showData both end in
 * recompute, which gets the share from amountAt and keeps it in _count as well as in the slider
 * text. OK hides the dialog and calls back to the owner, which picks up the stored count. Nothing
 * is sent to the server from here.
 */
#include "views/group/GroupTechContributeView.h"

#include "events/SliderEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/component/SliderButton.h"
#include "views/component/TextButton.h"

#include <algorithm>
#include <limits>

namespace kestoria {

GroupTechContributeView::GroupTechContributeView(std::function<void()> onOk) : _onOk(std::move(onOk)) {
    setView(SKIN);
    Language::setTxtByLanID(dis<platform::TextField>("SdailyDonatiionCapTxt").get(), "2012,11035");
    Language::setTxtByLanID(dis<platform::TextField>("SdonatedTxt").get(), "2012,11036");
    if (auto skin = dis<platform::Sprite>("siderMc")) {
        _slider = std::make_unique<SliderButton>(skin);
        _slider->addEventListener(SliderEvent::SLIDER_CHANGE, this, &GroupTechContributeView::onSlide);
    }
    _cancelBtn = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "2012,03007");
    _okBtn = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,03006");
    // Both figures are still 0 here, so the text reads "0 / 0" until showData brings the real
    // ones.
    recompute(0);
}

// Defaulted here because the unique_ptr members need SliderButton and TextButton complete, and the
// header only declares them.
GroupTechContributeView::~GroupTechContributeView() = default;

// At position 100 the product divides evenly and the whole remainder comes back. With 250 donated
// of a cap of 1000, position 33 gives 750 x 33 = 24750, and so 247.
std::int64_t GroupTechContributeView::amountAt(std::int32_t donated, std::int32_t cap, int position) {
    const std::int64_t remainder = static_cast<std::int64_t>(cap) - donated;
    const std::int64_t amount = remainder * std::clamp(position, 0, 100);
    // Whole division rounds towards 0; the floor differs only for a negative remainder.
    return amount >= 0 || amount % 100 == 0 ? amount / 100 : amount / 100 - 1;
}

void GroupTechContributeView::showData(std::int32_t donated, std::int32_t cap) {
    _donated = donated;
    _cap = cap;
    setChildText("dailyDonatiionCapTxt", std::to_string(cap));
    setChildText("donatedTxt", std::to_string(donated));
    // No slide event follows from this, so recompute is called by hand to bring the count back to
    // 0.
    if (_slider) _slider->setValue(0);
    recompute(0);
}

void GroupTechContributeView::onSlide(SliderEvent& event) { recompute(event.getValue()); }

void GroupTechContributeView::recompute(int position) {
    const std::int64_t amount = amountAt(_donated, _cap, position);
    // The amount travels as a signed 32-bit number.
    _count = static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::int32_t>::max()));
    const std::int64_t remainder = static_cast<std::int64_t>(_cap) - _donated;
    setChildText("sliderTxt", std::to_string(amount) + " / " + std::to_string(remainder));
}

void GroupTechContributeView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    const auto closeBtn = dis<platform::DisplayObject>("closeBtn");
    if ((closeBtn && target == closeBtn.get()) || (_cancelBtn && target == _cancelBtn->skin().get())) {
        hide();
    } else if (_okBtn && target == _okBtn->skin().get()) {
        hide();
        // The callback stays set, so the same dialog can be shown and confirmed again.
        if (_onOk) _onOk();
    }
}

void GroupTechContributeView::destroy() {
    // The listener is taken off while the slider still exists.
    if (_slider) {
        _slider->removeEventListener(SliderEvent::SLIDER_CHANGE, this, &GroupTechContributeView::onSlide);
        _slider->destroy();
    }
    _slider.reset();
    // Loops over pointers to the members, so reset empties the members themselves and a repeated
    // call skips them.
    for (auto* button : {&_cancelBtn, &_okBtn}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    _onOk = nullptr;
    BaseView::destroy();
}

}  // namespace kestoria
