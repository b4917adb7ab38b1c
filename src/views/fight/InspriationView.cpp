/*
 * Fills the inspiration panel and sends its two purchases. A tap goes through inspire(), which
 * notes the kind and sends the request without changing the panel; the answer comes back as an
 * event, and onInspired() then shows the success message. Attack, defence and the icons are
 * written only by showData(), from the state handed in.
 */
#include "views/fight/InspriationView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/PlayerProxy.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"
#include "views/tip/SimpleAlertTip.h"

#include <array>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;

constexpr std::string_view MERIT_TEXT = "2012,17024";
constexpr std::string_view RUBY_TEXT = "2012,17025";
constexpr std::size_t ATTACK = 0;
constexpr std::size_t DEFENCE = 1;
// The icons, by the flags of fields 2 to 5.
constexpr std::array<std::string_view, 4> ICONS{"attIcon", "defIcon", "persisIcon", "endurIcon"};
// Icon i reads field FIRST_FLAG + i, so attIcon follows field 2 and endurIcon field 5.
constexpr std::size_t FIRST_FLAG = 2;
constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

// The player's level as it stands now, times three.
Value meritPrice() {
    // Worked out afresh on each call: level 20 gives 60, level 21 gives 63.
    return Value(static_cast<double>(ModelLocator::Instance().playerProxy().Level) * InspriationView::MERIT_PER_LEVEL);
}

}  // namespace

InspriationView::InspriationView(std::shared_ptr<platform::Sprite> skin)
    : BaseComponet(std::move(skin)),
      meritBtn_(TextButton::labelled(childOf<platform::Sprite>("meritBtn"))),
      rubyBtn_(TextButton::labelled(childOf<platform::Sprite>("rubyBtn"))) {
    Language::setTxtByLanID(childOf<platform::TextField>("SinspirationTxt").get(), "2012,17004");
    // This label keeps the price from the moment of construction, while the success message
    // computes it again, so the two differ after a level gained with the panel open.
    Language::setTxtByLanID(childOf<platform::TextField>("SmeritTxt").get(), "2012,17005", {meritPrice()});
    Language::setTxtByLanID(childOf<platform::TextField>("SrubyTxt").get(), "2012,17006", {Value(RUBY_PRICE)});
    if (meritBtn_) meritBtn_->onTap([this] { inspire(0); });
    if (rubyBtn_) rubyBtn_->onTap([this] { inspire(1); });
    listen(GameDefine::EVENT_GOLD_WAR_INSPIRE, &InspriationView::onInspired);
}

InspriationView::~InspriationView() = default;

void InspriationView::showData(const Value& data) {
    // A value that is empty or no array leaves the last shown state in place.
    if (!skin() || !data.isArray() || data.size() == 0) return;
    if (auto f = childOf<platform::TextField>("attTxt")) f->setText(FieldReader::toText(data[ATTACK]));
    if (auto f = childOf<platform::TextField>("defTxt")) f->setText(FieldReader::toText(data[DEFENCE]));
    for (std::size_t i = 0; i < ICONS.size(); ++i) {
        if (auto icon = childOf<platform::MovieClip>(ICONS[i])) {
            icon->gotoAndStop(FieldReader::isTruthy(data[FIRST_FLAG + i]) ? ON_FRAME : OFF_FRAME);
        }
    }
}

void InspriationView::inspire(int kind) {
    // Noted before the request goes out, since onInspired() gets no argument that tells merit from
    // rubies.
    meritLast_ = kind == 0;
    request(War::FAMILY, War::GOLD_INSPIRE, Value::array({kind}));
}

// The price as it stands now, whatever the reply says.
void InspriationView::onInspired() {
    // Without a skin the event is ignored, so no message appears.
    if (!skin()) return;
    SimpleAlertTip::showMsg(meritLast_ ? Language::getLanguage(MERIT_TEXT, {meritPrice()})
                                       : Language::getLanguage(RUBY_TEXT, {Value(RUBY_PRICE)}));
}

void InspriationView::destroy() {
    for (auto* b : {&meritBtn_, &rubyBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    BaseComponet::destroy();
}

}  // namespace kestoria
