/*
 * Shows the card of one NPC and acts on its buttons. updata() keeps the row it is given, but what
 * it draws comes from the array in the shared proxy, which therefore has to be filled first; the
 * buttons later take the NPC's id from the row. The kind decides what they do: for the team kind
 * they open a lobby and an auto-battle panel, for the others they start a fight and open the fight
 * records. kind() reads the proxy anew at each call, so a tap goes by the array as it stands then.
 */
#include "views/conquest/ConquestItemScreen.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "models/SystermProxy.h"
#include "models/protocol/CodeMatchIconUtils.h"
#include "models/protocol/ColorProtocol.h"
#include "models/protocol/DropRateProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/BitmapUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "views/autoBattle/AutoBattleView.h"
#include "views/component/IconButton.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/conquest/ConquestView.h"
#include "views/conquest/NPCFightInfo.h"
#include "views/fight/FightChain.h"
#include "views/term/TermView.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view ATTACK = "2012,01025";
constexpr std::string_view RECORDS = "2012,15018";
constexpr std::string_view AUTO_START = "2012,24015";
constexpr std::string_view AUTO_STOP = "2012,24019";
constexpr std::string_view RANK = "2012,15015";
constexpr std::string_view REQUIREMENT = "2012,15014";
constexpr std::string_view QUOTA = "2012,15016";
constexpr std::string_view WIN_TO_GAIN = "2012,15017";

// Where the card's values sit in SystermProxy::npc.
enum Card : std::size_t {
    NAME = 1,
    LEVEL = 2,
    KIND = 3,
    FACE = 4,
    RANK_VALUE = 5,
    DESCRIPTION = 6,
    COUNT = 7,
    ATTACKABLE = 8,
    EQUIPMENT = 10,
    EQUIPMENT_ID = 11,
    RARITY = 12,
    REQUIRED = 14,
    MAIN_CODE = 15,
    MAIN_VALUE = 16,
    MINOR_CODE = 17,
    MINOR_VALUE = 18,
    EQUIPMENT_CHANCE = 19,
    HERO = 22,
    HERO_FACE = 23,
    HERO_CHANCE = 24,
    ACTIVITY = 25,
    AUTO_STATE = 26,
};

// An attribute line: its name, " +", its value.
std::string attribute(const platform::Value& code, const platform::Value& value) {
    return CodeMatchIconUtils::getIconNameByPorpAttribute(FieldReader::toText(code)) + " +" + FieldReader::toText(value);
}

// The chance is first turned into a language id, so the card shows words instead of a number.
std::string chanceWords(const platform::Value& chance) {
    return Language::getLanguage(DropRateProtocol::getRateByValue(FieldReader::number(chance)));
}

}  // namespace

ConquestItemScreen::ConquestItemScreen() {
    setView(SKIN);
    drawBackground();
    // Each part is wrapped only when the skin has it, so these pointers may stay null and are
    // tested before use. The close button gets no tap handler here; onClick() deals with it.
    if (auto seat = dis<platform::Sprite>("icon_mc")) icon_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto seat = dis<platform::Sprite>("dropIcon")) dropIcon_ = std::make_unique<IconSeat>(std::move(seat));
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    if (auto take = dis<platform::Sprite>("takeBtn")) {
        takeBtn_ = std::make_unique<TextButton>(std::move(take));
        takeBtn_->setLabel(Language::getLanguage(ATTACK));
        takeBtn_->onTap([this] { attack(); });
    }
    if (auto second = dis<platform::Sprite>("gongLueBtn")) {
        gongLueBtn_ = std::make_unique<TextButton>(std::move(second));
        gongLueBtn_->setLabel(Language::getLanguage(RECORDS));
        // The local variable `second` hides the method of that name, so the method has to be
        // called through `this`.
        gongLueBtn_->onTap([this] { this->second(); });
    }
    Language::setTxtByLanID(dis<platform::TextField>("s_attackQuota").get(), QUOTA);
    Language::setTxtByLanID(dis<platform::TextField>("s_winToGain").get(), WIN_TO_GAIN);
    listen(GameDefine::EVENT_AUTOBATTLE_CLOSE, &ConquestItemScreen::onAutoBattleClose);
}

// Deleting the parts through unique_ptr needs their complete types, which the includes above
// provide.
ConquestItemScreen::~ConquestItemScreen() = default;

int ConquestItemScreen::kind() const {
    return FieldReader::toWhole(ModelLocator::Instance().systerProxy().npc[KIND]);
}

void ConquestItemScreen::updata(const platform::Value& row) {
    // Kept even when there is no card to draw, since attack() and second() read it later.
    row_ = row;
    const platform::Value npc = ModelLocator::Instance().systerProxy().npc;
    if (npc.isNull()) return;
    if (icon_) icon_->addDis(BitmapUtils::getHeroface(FieldReader::toText(npc[FACE])));

    const std::int32_t kindValue = FieldReader::toWhole(npc[KIND]);
    // The kind is used as an index only within the table; any other value leaves the brackets
    // empty, as in "Guard()  Lv.5".
    const std::string kindText = kindValue >= 0 && kindValue < static_cast<std::int32_t>(NPC_FLAG.size())
                                     ? Language::getLanguage(NPC_FLAG[static_cast<std::size_t>(kindValue)])
                                     : std::string();
    setChildText("name_txt",
                 FieldReader::toText(npc[NAME]) + "(" + kindText + ")  Lv." + FieldReader::toText(npc[LEVEL]));
    setChildText("rank_txt", Language::getLanguage(RANK, {npc[RANK_VALUE]}));
    // A count below 0 or no activity empties its field: the reused card kept the last NPC's.
    const double count = FieldReader::number(npc[COUNT]);
    setChildText("num_txt", count >= 0 ? FieldReader::toText(npc[COUNT]) : std::string());
    setChildText("info_txt", FieldReader::toText(npc[DESCRIPTION]));
    setChildText("acticityTxt", FieldReader::toText(npc[ACTIVITY]));
    drawDrop(npc);
    drawButtons(npc);
}

// Equipment comes first, then a hero, then nothing; when the card names both, only the equipment
// is shown. Each of the three cases has to set or empty the icon and all five texts, or parts of
// the last NPC's drop would remain.
void ConquestItemScreen::drawDrop(const platform::Value& npc) {
    auto take = dis<platform::TextField>("takeNameTxt");
    auto request = dis<platform::TextField>("requestTxt");
    auto mainLine = dis<platform::TextField>("mainTxt");
    auto minorLine = dis<platform::TextField>("miniTxt");
    auto rate = dis<platform::TextField>("rateTxt");
    const std::string equipment = FieldReader::toText(npc[EQUIPMENT]);
    const std::string hero = FieldReader::toText(npc[HERO]);
    if (!equipment.empty()) {
        if (dropIcon_) dropIcon_->addDis(BitmapUtils::getEquipmentBySprite(FieldReader::toText(npc[EQUIPMENT_ID])));
        setText(take.get(), ColorProtocol::getColorHtml(
                                equipment, ColorProtocol::getEquipRate(FieldReader::toText(npc[RARITY]))));
        setText(request.get(), Language::getLanguage(REQUIREMENT, {npc[REQUIRED]}));
        setText(mainLine.get(), attribute(npc[MAIN_CODE], npc[MAIN_VALUE]));
        // A minor value of 0 means an empty line, not a name followed by " +0".
        setText(minorLine.get(),
                FieldReader::number(npc[MINOR_VALUE]) == 0 ? std::string() : attribute(npc[MINOR_CODE], npc[MINOR_VALUE]));
        setText(rate.get(), chanceWords(npc[EQUIPMENT_CHANCE]));
        return;
    }
    // Done for both remaining cases: a hero fills the icon again below, while these three lines
    // stay empty.
    if (dropIcon_) dropIcon_->addDis(nullptr);
    for (const auto& field : {mainLine, minorLine, rate}) setText(field.get(), "");
    if (!hero.empty()) {
        if (dropIcon_) dropIcon_->addDis(BitmapUtils::getHeroface(FieldReader::toText(npc[HERO_FACE])));
        setText(take.get(), hero);
        // For a hero the request field carries the chance, as the rate field is used only for
        // equipment.
        setText(request.get(), chanceWords(npc[HERO_CHANCE]));
        return;
    }
    setText(take.get(), "");
    setText(request.get(), "");
}

void ConquestItemScreen::drawButtons(const platform::Value& npc) {
    // The buttons are set together or not at all.
    if (!takeBtn_ || !gongLueBtn_) return;
    const bool attackable = FieldReader::isTruthy(npc[ATTACKABLE]);
    // The card's flag is the upper limit: the states of the team kind below can only switch the
    // attack off, never on.
    takeBtn_->setEnabled(attackable);
    gongLueBtn_->setEnabled(attackable);
    // Shown again first, because an earlier card with an unlisted state may have hidden it.
    gongLueBtn_->skin()->setVisible(true);
    if (kind() != TEAM_KIND) {
        gongLueBtn_->setLabel(Language::getLanguage(RECORDS));
        gongLueBtn_->onTap([this] { this->second(); });
        return;
    }
    // Any other state counts as neither auto-battle nor attack offered.
    switch (FieldReader::toWhole(npc[AUTO_STATE])) {
        case AUTO_OFF: gongLueBtn_->setLabel(Language::getLanguage(AUTO_START)); break;
        case AUTO_RUNNING:
            gongLueBtn_->setLabel(Language::getLanguage(AUTO_STOP));
            // No attack by hand while auto-battle runs, even when the card allows one; the stop
            // button keeps the state set from the card's flag.
            takeBtn_->setEnabled(false);
            break;
        default:
            gongLueBtn_->skin()->setVisible(false);
            takeBtn_->setEnabled(false);
            break;
    }
}

void ConquestItemScreen::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Compared with the close button's skin alone; the other two buttons have tap handlers of
    // their own.
    if (closeBtn_ && target == closeBtn_->skin().get()) hide();
}

void ConquestItemScreen::attack() {
    const std::string npcId = FieldReader::toText(row_[0]);
    // A team fight is not started from here: the lobby gets the NPC's id and takes the place of
    // this screen.
    if (kind() == TEAM_KIND) {
        hide();
        auto lobby = std::make_shared<TermView>();
        lobby->show(npcId);
        PopWiewController::PopViewLeftToCenter(lobby);
        return;
    }
    // The request carries only the NPC's id. The success event and the way back to the conquest
    // view are handed over with it, so this screen can hide without waiting for the result.
    FightChain::instance().attack(World::FAMILY, World::TAKE_NPC, platform::Value::array({npcId}),
                                  GameDefine::EVENT_TAKE_NPC_SUCESSES, &ConquestView::backFromFight);
    hide();
}

void ConquestItemScreen::second() {
    if (kind() != TEAM_KIND) {
        // A new records view is made at each tap. Assigning it only lets go of the old pointer, so
        // the old view needs its destroy() first.
        if (records_) records_->destroy();
        records_ = std::make_shared<NPCFightInfo>();
        records_->showData(row_);
        PopWiewController::PopViewLeftToCenter(records_);
        hide();
        return;
    }
    // The panel is made at the first tap and then reused, keeping its place. An eighth of the free
    // space lies before it: on a screen 960 wide, a panel of 640 stands at x 40.
    if (!autoBattle_) {
        autoBattle_ = std::make_shared<AutoBattleView>();
        autoBattle_->setX((width() - autoBattle_->width()) / 8);
        autoBattle_->setY((height() - autoBattle_->height()) / 8);
    }
    addChild(autoBattle_);
    // Read from the proxy at the tap, not remembered from drawing; any state other than 0 is
    // passed on as running.
    const bool running = FieldReader::toWhole(ModelLocator::Instance().systerProxy().npc[AUTO_STATE]) != 0;
    autoBattle_->showData(FieldReader::toText(row_[0]), FieldReader::toText(row_[1]), running);
}

void ConquestItemScreen::destroy() {
    hide();
    for (auto* seat : {icon_.get(), dropIcon_.get()}) {
        if (seat) seat->destroy();
    }
    icon_.reset();
    dropIcon_.reset();
    if (closeBtn_) closeBtn_->destroy();
    if (takeBtn_) takeBtn_->destroy();
    if (gongLueBtn_) gongLueBtn_->destroy();
    closeBtn_.reset();
    takeBtn_.reset();
    gongLueBtn_.reset();
    // The auto-battle panel is a child of this screen and is destroyed with it, whereas the
    // records view was opened as a popup of its own and is only let go.
    if (autoBattle_) autoBattle_->destroy();
    autoBattle_.reset();
    records_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
