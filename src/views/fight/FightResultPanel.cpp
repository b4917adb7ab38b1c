/*
 * Fills the battle's end panel from the playback's values and copies the battle's address when its
 * link is clicked. The constructor does all the filling in one pass, looking up the skin's
 * children by name and skipping those that are absent. After that the link handler is the only
 * part that acts here; the two buttons are merely built and handed out for others to listen to.
 * destroy() undoes the link listener and the widgets before the base.
 */
#include "views/fight/FightResultPanel.h"

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/SystermProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "platform/display/MovieClip.h"
#include "platform/events/TextEvent.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/MarkupText.h"
#include "utils/QueryValue.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/fight/BattleResultCode.h"
#include "views/fight/FightNormal.h"
#include "views/tip/SimpleAlertTip.h"

namespace kestoria {

namespace {

using F = FightNormal;
using platform::Value;

constexpr std::string_view COPIED = "2012,06029";
constexpr std::string_view CLOSE_LABEL = "2012,14013";
constexpr std::string_view REPLAY_LABEL = "2012,22006";

// Pairs a text child of the skin with the language entry shown in it; fill() walks the table.
struct Caption {
    std::string_view child;
    std::string_view languageId;
};
constexpr std::array<Caption, 4> CAPTIONS{{
    {"SyourLossTxt", "2012,22002"},
    {"SenemyLossTxt", "2012,22003"},
    {"SbattleRarkTxt", "2012,22004"},
    {"SlootedTxt", "2012,22005"},
}};

// "name +value", or nothing when the value is "0".
std::string gainLine(const std::string& name, const std::string& value) {
    // Compares text, not numbers: "500" gives "name +500" and "0" gives nothing, but an empty
    // value still gives "name +".
    return value == "0" ? std::string() : name + " +" + value;
}

}  // namespace

FightResultPanel::FightResultPanel(std::shared_ptr<platform::Sprite> skin, const std::vector<Value>& values)
    : BaseComponet(std::move(skin)) {
    fill(values);
}

// May follow an explicit destroy(), so that method has to cope with a second run.
FightResultPanel::~FightResultPanel() { destroy(); }

void FightResultPanel::fill(const std::vector<Value>& values) {
    // A record shorter than expected reads as default values past its end instead of indexing out
    // of range.
    const auto text = [&values](std::size_t at) { return FieldReader::toText(at < values.size() ? values[at] : Value()); };
    const auto field = [this](std::string_view name) { return childOf<platform::TextField>(name); };
    // The value is read as markup, so callers escape plain names first.
    const auto markup = [&field](std::string_view name, std::string_view value) {
        if (const auto f = field(name)) {
            f->setSelectable(false);
            Language::setTxtByValue(f.get(), value);
        }
    };

    const std::string_view label = BattleResultCode::getBattleResultIcon(text(F::RESULT_CODE));
    // A result code without a label leaves the emblem on the frame it already shows.
    if (const auto emblem = childOf<platform::MovieClip>("battleResultIcon"); emblem && !label.empty()) {
        emblem->gotoAndStop(label);
    }
    if (const auto f = field("text_atk")) f->setText(text(F::ATTACKER_LOSSES));
    if (const auto f = field("text_def")) f->setText(text(F::DEFENDER_LOSSES));
    markup("text_result", text(F::RESULT_TEXT));
    markup("army_name", MarkupText::escape(text(F::ARMY_NAME)));
    markup("propName", MarkupText::escape(text(F::EQUIPMENT_NAME)));
    for (const auto& caption : CAPTIONS) markup(caption.child, Language::getLanguage(caption.languageId));

    const std::string amount = text(F::AWARD_AMOUNT);
    markup("awardTxt", gainLine(CodeMatchIconUtils::getDdropPropNameByType(text(F::AWARD_KIND)), amount));

    if (auto seat = childOf<platform::Sprite>("propIcon")) propIcon_ = std::make_unique<IconSeat>(std::move(seat));
    const auto background = childOf<platform::DisplayObject>("propIconBg");
    // Shared by equipment and hero: colours the prize's name by quality and writes both attribute
    // lines. The name's text is set earlier in fill(), so the colour lands on text already in
    // place.
    const auto prize = [&] {
        if (const auto name = field("propName")) {
            platform::TextFormat colour;
            colour.color = ColorProtocol::getEquipRateUint(text(F::EQUIPMENT_QUALITY));
            name->setTextFormat(colour);
        }
        markup("primeAttributeTxt",
               gainLine(CodeMatchIconUtils::getIconNameByPorpAttribute(text(F::MAIN_ATTRIBUTE)), text(F::MAIN_VALUE)));
        markup("miniAttributeTxt",
               gainLine(CodeMatchIconUtils::getIconNameByPorpAttribute(text(F::MINOR_ATTRIBUTE)), text(F::MINOR_VALUE)));
    };
    // What was won is told by which picture is present, not by a type value. The two tests are
    // independent: with both filled in, both blocks run and the seat receives both pictures.
    const bool equipment = !text(F::EQUIPMENT_ART).empty();
    const bool hero = !text(F::HERO_FACE).empty();
    if (equipment) {
        if (propIcon_) propIcon_->addDis(BitmapUtils::getEquipmentBySprite(text(F::EQUIPMENT_ART)));
        prize();
    }
    if (hero) {
        if (propIcon_) {
            propIcon_->addDis(BitmapUtils::getHeroface(text(F::HERO_FACE)));
            // The shift is relative to the skin's position, for example from y 200 to 140, so it
            // must run once per skin; a second pass would lift the seat again. The background
            // moves by the same amount to stay behind it.
            propIcon_->skin()->setY(propIcon_->skin()->y() - HERO_RISE);
        }
        if (background) background->setY(background->y() - HERO_RISE);
        markup("heroName", MarkupText::escape(text(F::HERO_NAME)));
        prize();
    }
    // With neither prize the empty frame is hidden.
    if (background) background->setVisible(equipment || hero);

    // A skin without this child leaves the pointer null, so users of closeButton() must check it;
    // the replay button below works the same way.
    if (auto skin = childOf<platform::Sprite>("button_close")) {
        close_ = std::make_unique<TextButton>(std::move(skin));
        close_->setLabel(Language::getLanguage(CLOSE_LABEL));
    }
    if (auto skin = childOf<platform::Sprite>("button_replay")) {
        replay_ = std::make_unique<TextButton>(std::move(skin));
        replay_->setLabel(Language::getLanguage(REPLAY_LABEL));
    }
    // Kept as a member so that destroy() can remove the listener from the same field.
    link_ = field("txt_fight_link");
    if (link_) link_->addEventListener(platform::TextEvent::LINK, this, &FightResultPanel::onLink, false, 0, true);
}

std::optional<std::string> FightResultPanel::battleAddress() {
    if (GameApp::WebsiteDomain.empty()) return std::nullopt;
    // An unset fight id becomes empty text and the address is still built; only an empty domain
    // yields none. Code "7" and id "42" give a path of "/fight-7-42.aspx".
    const std::string fightId = ModelLocator::Instance().systerProxy().fightId.value_or("");
    return "http://" + GameApp::WebsiteDomain + "/fight-" + QueryValue::encode(GameApp::SeverCode()) + "-" +
           QueryValue::encode(fightId) + ".aspx";
}

void FightResultPanel::onLink(platform::TextEvent& /*event*/) {
    const auto address = battleAddress();
    // Without an address the click leaves the clipboard alone and shows no message.
    if (!address) return;
    platform::Clipboard::setText(*address);
    SimpleAlertTip::showMsg(Language::getLanguage(COPIED));
}

void FightResultPanel::destroy() {
    // The listener goes while the field is still held; the reset after it makes a second call skip
    // this step.
    if (link_) link_->removeEventListener(platform::TextEvent::LINK, this, &FightResultPanel::onLink);
    link_.reset();
    // The buttons are destroyed but not released, so closeButton() and replayButton() still return
    // them afterwards, no longer fit for use.
    for (auto* button : {close_.get(), replay_.get()}) {
        if (button) button->destroy();
    }
    if (propIcon_) propIcon_->destroy();
    BaseComponet::destroy();
}

}  // namespace kestoria
