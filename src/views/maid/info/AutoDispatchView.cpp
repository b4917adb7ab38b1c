/*
 * Gathers the dispatch settings from controls found in the skin and sends them as one task. A
 * click on a kind button is stored in _kind straight away, while the boxes and the gold text are
 * read only on confirm. Buttons and boxes the skin lacks stay null.
 */
#include "views/maid/info/AutoDispatchView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "models/maid/MaidTaskRequest.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/RadioButton.h"
#include "views/component/TextButton.h"
#include "views/maid/info/DigitInput.h"

#include <string>
#include <utility>

namespace kestoria {

namespace {

constexpr std::array<std::string_view, AutoDispatchView::KINDS> KIND_LABELS{"2012,12026", "2012,12027"};
// Entry n - 1 labels the box equi_n, so the order follows the skin and not the text ids: equi_3
// gets 2012,12028.
constexpr std::array<std::string_view, AutoDispatchView::BOXES> BOX_LABELS{"2012,12029", "2012,12030", "2012,12028"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CAPTIONS{{
    {"Sselect1Txt", "2012,12024"},
    {"Sselect2Txt", "2012,12023"},
    {"SkeepTxt", "2012,12065"},
    {"SgoldTxt", "2012,12025"},
}};

}  // namespace

AutoDispatchView::AutoDispatchView() : MaidSetUpDialog(SKIN) {
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        if (auto skin = dis<platform::Sprite>("btn_" + std::to_string(i + 1))) {
            _kinds[i] = std::make_unique<RadioButton>(std::move(skin), Language::getLanguage(KIND_LABELS[i]),
                                                      std::string(GROUP));
        }
    }
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        if (auto skin = dis<platform::Sprite>("equi_" + std::to_string(i + 1))) {
            // No group name is passed, unlike for the kinds, because several boxes may be ticked
            // together.
            _boxes[i] = std::make_unique<RadioButton>(std::move(skin), Language::getLanguage(BOX_LABELS[i]));
        }
    }
    for (const auto& [field, id] : CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    _gold = DigitInput::on(*this, "txt_gold");
    if (_gold) _gold->addEventListener(platform::Event::CHANGE, this, &AutoDispatchView::onGoldTyped, false, 0, true);
}

AutoDispatchView::~AutoDispatchView() = default;

void AutoDispatchView::onGoldTyped() {
    const std::int32_t coins = ModelLocator::Instance().playerProxy().Coin;
    // Only an amount above the purse is rewritten: with 500 coins, 800 becomes 500 and 300 stays
    // as typed. _gold is set here, since the listener is added only to an existing field.
    if (DigitInput::value(_gold.get()) > coins) _gold->setText(std::to_string(coins));
}

bool AutoDispatchView::ticked(int n) const {
    // n counts from 1 like the skin names; at() throws for a number outside 1 to 3. A box missing
    // from the skin reads as not ticked.
    const auto& b = _boxes.at(static_cast<std::size_t>(n - 1));
    return b && b->select();
}

// A kind button sets the kind by the number in its name.
void AutoDispatchView::onOtherClick(const platform::DisplayObject* target) {
    for (std::size_t i = 0; i < _kinds.size(); ++i) {
        // Kinds count from 1, which leaves 0 to mean that none is chosen. A click on anything else
        // keeps the earlier kind.
        if (_kinds[i] && target == _kinds[i]->skin().get()) _kind = static_cast<std::int32_t>(i + 1);
    }
}

// Without a kind the dialog stays and sends nothing.
void AutoDispatchView::confirm() {
    if (_kind == 0) return;
    create(MaidTaskRequest::dispatchTask(_kind, ticked(1), ticked(2), ticked(3), DigitInput::text(_gold.get())));
}

void AutoDispatchView::destroy() {
    // The field is shared and may outlive this reference, so the listener is taken off before the
    // pointer is dropped.
    if (_gold) _gold->removeEventListener(platform::Event::CHANGE, this, &AutoDispatchView::onGoldTyped);
    _gold.reset();
    for (auto& b : _kinds) {
        if (b) b->destroy();
        b.reset();
    }
    for (auto& b : _boxes) {
        if (b) b->destroy();
        b.reset();
    }
    MaidSetUpDialog::destroy();
}

}  // namespace kestoria
