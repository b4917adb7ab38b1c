/*
 * Lets the player type a count, shows its total price and sends the purchase. The text field
 * itself holds the count: count parses it each time, both for the total and for the request, so
 * the two cannot drift apart. Typing raises the change event, which leads through showTotal to
 * updateTotal. Closing only takes the dialog off the display, so an owner that keeps it finds the
 * count unchanged.
 */
#include "views/govern/ZeppelinAddView.h"

#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

// Two digits bound the count to 0 to 99, so at the fixed price of 10 the total is at most 990.
constexpr int INPUT_CHARS = 2;
constexpr std::string_view DIGITS = "0-9";

constexpr std::string_view TO_BUY = "2012,09033";
constexpr std::string_view TITLE = "2012,09032";
constexpr std::string_view TOTAL = "2012,09034";

}  // namespace

ZeppelinAddView::ZeppelinAddView() {
    setView(SKIN);
    _okBtn = TextButton::labelled(dis<platform::Sprite>("okBtn"), "2012,03006");
    _cancelBtn = TextButton::labelled(dis<platform::Sprite>("cancelBtn"), "2012,03007");
    _closeBtn = TextButton::labelled(dis<platform::Sprite>("closeBtn"));
    if (auto seat = dis<platform::Sprite>("rubyIconSeat")) {
        _rubyIcon = std::make_unique<SmallIconSeat>(std::move(seat));
        _rubyIcon->addIcon(&IconProtocol::ICON_S020);
    }
    Language::setTxtByLanID(dis<platform::TextField>("s_toBuy").get(), TO_BUY);
    _input = dis<platform::TextField>("inputTxt");
    if (_input) {
        _input->setType(platform::TextFieldType::Input);
        _input->setMaxChars(INPUT_CHARS);
        _input->setRestrict(std::string(DIGITS));
        // The field starts with a number, so the first total below is drawn from a count of 0.
        _input->setText("0");
        _input->addEventListener(platform::Event::CHANGE, this, &ZeppelinAddView::showTotal, false, 0, true);
    }
    updateTotal();
}

ZeppelinAddView::~ZeppelinAddView() = default;

// Called by the owner before an opening. It leaves the input alone, so the count typed earlier
// stays, and redraws the total to match.
void ZeppelinAddView::showData(const Value& /*refreshPrice*/, const Value& title1, const Value& title2) {
    _unitPrice = UNIT_PRICE;
    Language::setTxtByLanID(dis<platform::TextField>("s_title").get(), TITLE,
                            {FieldReader::toText(title1), FieldReader::toText(title2)});
    updateTotal();
}

std::int32_t ZeppelinAddView::count() const {
    // A skin without the input field counts as 0, which keeps the total and the request working.
    return _input ? FieldReader::toWhole(Value(_input->text())) : 0;
}

void ZeppelinAddView::showTotal(platform::Event& /*event*/) { updateTotal(); }

void ZeppelinAddView::updateTotal() {
    // An entry of "12" gives 12 * 10, so the text receives 120.
    Language::setTxtByLanID(dis<platform::TextField>("s_totalPrice").get(), TOTAL, {count() * _unitPrice});
}

void ZeppelinAddView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    // A button the skin lacks is null and never matches the target.
    const auto on = [target](const std::unique_ptr<TextButton>& b) { return b && target == b->skin().get(); };
    if (on(_okBtn)) {
        request(Govern::FAMILY, Govern::BUY_CHANCES, Value::array({count()}));
        close();
    } else if (on(_cancelBtn) || on(_closeBtn)) {
        close();
    }
}

void ZeppelinAddView::close() { ObjectUtils::removeSelf(this); }

void ZeppelinAddView::destroy() {
    // The listener refers to this dialog, so it goes before the reference to the field is dropped.
    if (_input) _input->removeEventListener(platform::Event::CHANGE, this, &ZeppelinAddView::showTotal);
    _input.reset();
    for (auto* b : {&_okBtn, &_cancelBtn, &_closeBtn}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    if (_rubyIcon) _rubyIcon->destroy();
    _rubyIcon.reset();
    BaseView::destroy();
}

}  // namespace kestoria
