/*
 * Compares a hero's present bonuses with the rolled ones and sends the player's choice. showData
 * fills three rows from the hero's Cultivate record by way of the ATTRIBUTES table, and onClick
 * sends the keep or replace command for the stored hero. Either outcome event ends in on3D, which
 * asks for the state again and hides the panel; the tab that owns it then decides what to show.
 */
#include "views/hero/PowerUpView.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "models/train/HeroInfo.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/component/TextButton.h"
#include "views/hero/HeroCarouselTab.h"
#include "views/hero/SelectPowerView.h"

#include <array>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> NEW_CAPTIONS{{
    {"SnewStatsTxt", "2012,08026"},
    {"Sstrength1Txt", "2012,10027"},
    {"Swisdom1Txt", "2012,10028"},
    {"Sintelligence1Txt", "2012,10029"},
}};

// One row of the comparison: three text field names and pointers to the members that feed them, so
// a single loop serves T, Y and Z. The base and present bonus are strings, while the roll is a
// number.
struct Attribute {
    std::string_view present, rolled, word;
    const std::string HeroCultivateInfo::*base;
    const std::string HeroCultivateInfo::*bonus;
    const bool HeroCultivateInfo::*bonusFull;
    const std::int32_t HeroCultivateInfo::*roll;
    const bool HeroCultivateInfo::*rollFull;
};

using C = HeroCultivateInfo;
const std::array<Attribute, 3> ATTRIBUTES{{
    {"TxtT", "TxtNewT", "TxtT_Power", &C::OldT, &C::OldAttachT, &C::OldTIsFull, &C::NewT, &C::NewTIsFull},
    {"TxtY", "TxtNewY", "TxtY_Power", &C::OldY, &C::OldAttachY, &C::OldYIsFull, &C::NewY, &C::NewYIsFull},
    {"TxtZ", "TxtNewZ", "TxtZ_Power", &C::OldZ, &C::OldAttachZ, &C::OldZIsFull, &C::NewZ, &C::NewZIsFull},
}};

}  // namespace

PowerUpView::PowerUpView() {
    setView(SKIN);
    // The fields for the present values bear the same names as in the mode panel, so its captions
    // are reused; the loop below adds the ones for the rolled side.
    SelectPowerView::setCaptions(*this);
    for (const auto& [field, id] : NEW_CAPTIONS) Language::setTxtByLanID(dis<platform::TextField>(field).get(), id);
    remainBtn_ = TextButton::labelled(dis<platform::Sprite>("remainBtn"), "2012,08020");
    replaceBtn_ = TextButton::labelled(dis<platform::Sprite>("replaceBtn"), "2012,08021");
    listen(GameDefine::EVENT_CHANGE_3D, &PowerUpView::on3D);
    listen(GameDefine::EVNET_NOT_CHANGE_3D, &PowerUpView::on3D);
}

PowerUpView::~PowerUpView() = default;

void PowerUpView::showData(std::shared_ptr<HeroInfo> hero) {
    if (!hero) return;
    hero_ = std::move(hero);
    const auto& c = *hero_->Cultivate;
    for (const auto& a : ATTRIBUTES) {
        const std::string roll = std::to_string(c.*a.roll);
        setChildText(a.present, SelectPowerView::attributeLine(c.*a.base, "+", c.*a.bonus, c.*a.bonusFull));
        // The roll takes the place of the present bonus and is not added to it: base 120, bonus 15
        // and roll 20 give "120+15" and "120+20".
        setChildText(a.rolled, SelectPowerView::attributeLine(c.*a.base, "+", roll, c.*a.rollFull));
        // The bonus is turned into a number first, since as text "9" would rank above "15". An
        // equal roll does not count as higher: 15 against 15 gets the second word.
        const bool higher = c.*a.roll > FieldReader::toWhole(platform::Value(c.*a.bonus));
        Language::setTxtByLanID(dis<platform::TextField>(a.word).get(), higher ? "2012,22009" : "2012,22010");
    }
}

void PowerUpView::onClick(platform::MouseEvent& event) {
    // The buttons are told apart by comparing the event's target with each button's skin; a click
    // elsewhere sends nothing.
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!hero_) return;
    auto* app = GameApp::Instance();
    if (!app) return;
    if (remainBtn_ && target == remainBtn_->skin().get()) {
        app->commandController().SendCommand(Hero::FAMILY, Hero::KEEP_POWER_UP, platform::Value::array({hero_->Id}));
    } else if (replaceBtn_ && target == replaceBtn_->skin().get()) {
        app->commandController().SendCommand(Hero::FAMILY, Hero::TAKE_POWER_UP, platform::Value::array({hero_->Id}));
    }
}

void PowerUpView::on3D() {
    // The answer to this request reaches HeroPowerUpView::onHeroInfo, which chooses the next
    // panel, so the hidden one need not be refreshed here.
    if (hero_) HeroCarouselTab::sendForHero(Hero::FAMILY, Hero::POWER_UP_STATE, *hero_);
    hide();
}

void PowerUpView::destroy() {
    for (auto* button : {&remainBtn_, &replaceBtn_}) {
        if (*button) (*button)->destroy();
        button->reset();
    }
    hero_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
