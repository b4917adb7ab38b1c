/*
 * Draws the gold-mine war map from what the server pushes and turns taps into requests. The bus
 * events only say that something came: their handlers read the data from the fight-gold proxy and
 * redraw mines and panels. The last own state stays in own_, which redraw() paints and the tap
 * handlers consult for move and attack targets. A tap goes up from the object hit to a mine or a
 * command button. While command_->isEvent is set, a mine tap answers the waiting command from
 * targets_ instead of moving or attacking.
 */
#include "views/fight/SliverWarView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/fight/FightGoldDataProxy.h"
#include "net/CommandCodes.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"
#include "views/fight/CommandView.h"
#include "views/fight/GoldInfo.h"
#include "views/fight/InspriationView.h"
#include "views/fight/ReservistView.h"
#include "views/fight/SliverEvent.h"
#include "views/fight/SliverFightView.h"
#include "views/tip/SimpleAlertTip.h"

#include <algorithm>

namespace kestoria {

using namespace CommandCodes;

namespace {

using platform::Value;
using D = GameDefine;
using Gold = FightGoldDataProxy;

// First element of a move-or-attack request, followed by the mine number: [1, 12] moves to mine
// 12, [2, 12] attacks it.
constexpr int MOVE = 1;
constexpr int ATTACK = 2;
// A command type, not a request kind like the two above: the one command that onCommand sends at
// once, without asking for targets.
constexpr int RALLY = 4;

// The own state's parts: first field and count.
struct Part {
    std::size_t first;
    std::size_t count;
};
// The two parts and the single fields below tile the state without gaps: fields 0 to 5, 6 to 10,
// then 11 to 17. A field added in the middle shifts every index after it.
constexpr Part INSPIRATION{0, 6};
constexpr Part RESERVISTS{6, 5};
constexpr std::size_t STANDING = 11;
constexpr std::size_t PLAYERS = 12;
constexpr std::size_t PLAYERS_OF = 13;
constexpr std::size_t ESTIMATED = 14;
constexpr std::size_t COMMANDS = 15;
constexpr std::size_t MOVE_TARGETS = 16;
constexpr std::size_t ATTACK_TARGETS = 17;

constexpr std::string_view DOUBLE_TEXT = "2012,23041";
constexpr std::string_view MOVE_COOLING = "2012,25089";
constexpr std::string_view MINING_COOLING = "2012,17023";

// The marker of a command's targets, by the command type 1 to 3.
constexpr std::array<std::string_view, 3> COMMAND_MARKERS{SliverWarView::SHIELD, SliverWarView::HARASS,
                                                          SliverWarView::SWORD};

// The events the map listens to on the bus, each with its handler.
struct Listener {
    std::string_view event;
    void (SliverWarView::*handler)();
};

// The part's fields that the state has.
Value part(const Value& fields, Part p) {
    // A state that is too short gives a shorter part instead of a read past its end: with 8
    // fields, RESERVISTS yields only fields 6 and 7.
    Value out = Value::array();
    for (std::size_t i = p.first; i < p.first + p.count && i < fields.size(); ++i) out.push(fields[i]);
    return out;
}

bool holds(const std::vector<std::int32_t>& mines, int number) {
    return std::find(mines.begin(), mines.end(), number) != mines.end();
}

// Shared by the exit button and by the server's two events that end the player's stay.
void backToTheWorld() {
    ViewController::Instance().showMain();
    ViewController::Instance().showWorldMap();
}

}  // namespace

SliverWarView::SliverWarView() {
    setView(SKIN_CLASS);
    if (const auto& chat = ChatView::instance()) addChild(chat);
    // A panel is made only when the skin has its clip, so the panel pointers may stay null and are
    // tested before use.
    if (auto clip = dis<platform::Sprite>("inspriationMc")) inspiration_ = std::make_unique<InspriationView>(std::move(clip));
    if (auto clip = dis<platform::Sprite>("reservistMc")) reservist_ = std::make_unique<ReservistView>(std::move(clip));
    if (auto clip = dis<platform::Sprite>("eventMc")) {
        command_ = std::make_unique<CommandView>(std::move(clip));
        command_->addEventListener(SLIVEREVENT, this, &SliverWarView::onCommand);
    }
    miningBtn_ = TextButton::labelled(dis<platform::Sprite>("wakuangBtn"));
    exitBtn_ = TextButton::labelled(dis<platform::Sprite>("exitBtn"));
    if (miningBtn_) miningBtn_->onTap([this] { startMining(); });
    // The handler captures nothing, so the request that follows the change of screen does not
    // depend on this view.
    if (exitBtn_) exitBtn_->onTap([] {
        backToTheWorld();
        request(War::FAMILY, War::GOLD_LEAVE);
    });
    zhengCaBtn_ = TextButton::labelled(dis<platform::Sprite>("zhengCaBtn"));
    huangyingBtn_ = TextButton::labelled(dis<platform::Sprite>("huangyingBtn"));
    // Both buttons are built only to be kept out of sight; they are owned and destroyed like the
    // others.
    for (auto* hidden : {zhengCaBtn_.get(), huangyingBtn_.get()}) {
        if (hidden) hidden->skin()->setVisible(false);
    }
    if (auto map = dis<platform::DisplayObjectContainer>("sliverMc")) {
        // Clips goldMc1 to goldMc37 fill slots 0 to 36. A clip that is missing leaves its slot
        // null, which mine() passes on and the loops over mines_ skip.
        for (int n = 1; n <= GOLDNUM; ++n) {
            auto skin = std::dynamic_pointer_cast<platform::Sprite>(map->getChildByName("goldMc" + std::to_string(n)));
            if (skin) mines_[static_cast<std::size_t>(n - 1)] = std::make_unique<GoldInfo>(std::move(skin));
        }
    }
    // One marker serves for the whole life of the view and is put on a mine again at each redraw,
    // while shields and swords are made anew.
    person_ = ObjectUtils::GetInstanceByClassName(PERSON);
    // Subscribed once mines and panels exist, because the handlers draw on them.
    listenToTheWar();
    Language::setTxtByLanID(dis<platform::TextField>("SplayerNumTxt").get(), "2012,17011");
    Language::setTxtByLanID(dis<platform::TextField>("SestimatedTxt").get(), "2012,17012");
}

SliverWarView::~SliverWarView() = default;

void SliverWarView::listenToTheWar() {
    // The handlers take no argument, since the bus event carries nothing they use. Being told to
    // leave and the war's end are handled alike.
    static constexpr std::array<Listener, 8> LISTENERS{{
        {D::EVENT_GOLD_WAR_EVENT_DATA, &SliverWarView::onEventTargets},
        {D::EVENT_GOLD_WAR_GOLDWARDATA, &SliverWarView::onWarMap},
        {D::EVENT_GOLD_WAR_WARPERSONDATA, &SliverWarView::onOwnState},
        {D::EVENT_GOLD_WAR_MOVE_OR_ATT, &SliverWarView::onMoveOrAttack},
        {D::EVENT_GOLD_WAR_GET_GOLD, &SliverWarView::onGold},
        {D::EVENT_GOLD_WAR_WARDATA, &SliverWarView::onFight},
        {D::EVENT_GOLD_WAR_OUTWAR, &SliverWarView::onLeft},
        {D::EVENT_GOLD_WAR_WAROVER, &SliverWarView::onLeft},
    }};
    for (const auto& l : LISTENERS) listen(l.event, l.handler);
}

GoldInfo* SliverWarView::mine(int number) const {
    // The range is tested before indexing, so numbers from the server can be passed in unchecked:
    // 1 reads slot 0, while 0 and 38 give null.
    return number >= 1 && number <= GOLDNUM ? mines_[static_cast<std::size_t>(number - 1)].get() : nullptr;
}

// fight_ keeps its object after the pop-up has lost its skin, so the skin decides whether it
// counts as open.
std::shared_ptr<SliverFightView> SliverWarView::fightView() const { return fight_ && fight_->dis() ? fight_ : nullptr; }

// Holders' flags and the double marks, row by row; a mine once marked double stays so.
void SliverWarView::onWarMap() {
    if (!dis()) return;
    for (const auto& row : ModelLocator::Instance().fightGoldProxy().mines()) {
        GoldInfo* m = mine(row.number);
        if (!m) continue;
        if (row.doubled) m->setDoubleText(Language::getLanguage(DOUBLE_TEXT));
        // The holder is an index into FLAGS, whose order differs from the numbers in the skin
        // names: holder 2 gets sliver.flag1. A row without a holder leaves the mine's flag as it
        // was.
        if (row.owner) m->addFlagIcon(ObjectUtils::GetInstanceByClassName(FLAGS[static_cast<std::size_t>(*row.owner)]));
    }
}

void SliverWarView::onOwnState() {
    if (!dis()) return;
    // Kept so that onElsewhere can paint it again without a new push from the server.
    own_ = ModelLocator::Instance().fightGoldProxy().warPersonData;
    redraw();
}

// From the last own state: the panels, the move targets' shields, then the attack targets'
// swords over them, and the player on the own mine over any marker there.
void SliverWarView::redraw() {
    // All markers go first, because the state lists only mines that have one. This also wipes the
    // markers of a command's targets, and it happens even when there is no state to draw.
    for (const auto& m : mines_) {
        if (m) m->remPicIcon();
    }
    if (!own_.isArray()) return;
    if (inspiration_) inspiration_->showData(part(own_, INSPIRATION));
    if (reservist_) reservist_->showData(part(own_, RESERVISTS));
    if (command_) command_->showData(own_[COMMANDS]);
    for (const int n : Gold::mineNumbersOf(own_[MOVE_TARGETS])) {
        if (GoldInfo* m = mine(n)) m->addPicIcon(ObjectUtils::GetInstanceByClassName(SHIELD));
    }
    for (const int n : Gold::mineNumbersOf(own_[ATTACK_TARGETS])) {
        if (GoldInfo* m = mine(n)) m->addPicIcon(ObjectUtils::GetInstanceByClassName(SWORD));
    }
    // When the state names no mine, the player's marker is put on none.
    if (const auto standing = Gold::mineOf(own_[STANDING])) {
        if (GoldInfo* m = mine(*standing)) m->addPicIcon(person_);
    }
    // With 12 and 50 in the two fields the text reads "12 / 50".
    setChildText("numTxt", FieldReader::toText(own_[PLAYERS]) + " / " + FieldReader::toText(own_[PLAYERS_OF]));
    setChildText("goldTxt", FieldReader::toText(own_[ESTIMATED]));
}

// Climbs from the object hit to its ancestors until one is a mine's skin, so a tap on something
// inside the skin of mine 5 matches slot 4 and returns 5. The climb ends at this view or at the
// top of the tree; 0 is free to mean none as mines count from 1.
int SliverWarView::mineHolding(const platform::DisplayObject* object) const {
    for (; object && object != this; object = object->parent()) {
        for (std::size_t i = 0; i < mines_.size(); ++i) {
            if (mines_[i] && object == mines_[i]->skin().get()) return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool SliverWarView::onCommandButton(const platform::DisplayObject* object) const {
    if (!command_) return false;
    for (; object && object != this; object = object->parent()) {
        for (int type = 1; type <= CommandView::COMMANDS; ++type) {
            const TextButton* b = command_->button(type);
            if (b && object == b->skin().get()) return true;
        }
    }
    return false;
}

void SliverWarView::onClick(platform::MouseEvent& event) {
    if (!dis()) return;
    const auto* target = event.targetAs<platform::DisplayObject>();
    // A null target passes through both searches without a match and so counts as a tap elsewhere.
    if (const int number = mineHolding(target)) {
        onMine(number);
    } else {
        onElsewhere(target);
    }
}

// A waiting command takes only one of its targets; else a move target is moved to unless the
// move cooldown runs (which any mine tapped then tells), and an attack target is attacked.
void SliverWarView::onMine(int number) {
    if (command_ && command_->isEvent) {
        // A mine that is not a target swallows the tap: nothing is sent and the command goes on
        // waiting.
        if (holds(targets_, number)) command_->sendEvent(number);
        return;
    }
    const bool moveCooling = reservist_ && reservist_->_isMoveCD;
    if (holds(Gold::mineNumbersOf(own_[MOVE_TARGETS]), number) && !moveCooling) {
        request(War::FAMILY, War::GOLD_MOVE_OR_ATTACK, Value::array({MOVE, number}));
    } else if (moveCooling) {
        SimpleAlertTip::showMsg(Language::getLanguage(MOVE_COOLING));
    }
    // Tested apart from the move, so the cooldown holds back only moving: a mine in both lists is
    // still attacked while the cooldown message shows, and gets both requests when no cooldown
    // runs.
    if (holds(Gold::mineNumbersOf(own_[ATTACK_TARGETS]), number))
        request(War::FAMILY, War::GOLD_MOVE_OR_ATTACK, Value::array({ATTACK, number}));
}

void SliverWarView::onElsewhere(const platform::DisplayObject* target) {
    // Without the exception for the command buttons, tapping one while a command waits would end
    // the waiting.
    if (command_ && command_->isEvent && !onCommandButton(target)) {
        command_->isEvent = false;
        // Takes the command's markers off and brings the own state's back. targets_ keeps its old
        // list, which onMine reads only while isEvent is set.
        redraw();
    }
}

void SliverWarView::startMining() {
    const bool miningCooling = reservist_ && reservist_->_isGoldCD;
    const auto standing = Gold::mineOf(own_[STANDING]);
    // On mine 4, 16 or 37 the tap does nothing, and shows a message only if the cooldown runs too.
    // With no known standing mine the request still goes out.
    const bool noMining = standing && std::find(NO_MINING.begin(), NO_MINING.end(), *standing) != NO_MINING.end();
    if (!miningCooling && !noMining) {
        // Stays disabled until onGold, so a second tap cannot send another request before the
        // first is answered.
        miningBtn_->setEnabled(false);
        request(War::FAMILY, War::GOLD_MINE);
    } else if (miningCooling) {
        SimpleAlertTip::showMsg(Language::getLanguage(MINING_COOLING));
    }
}

void SliverWarView::onMoveOrAttack() {}

void SliverWarView::onGold() {
    if (!dis()) return;
    if (miningBtn_) miningBtn_->setEnabled(true);
    SimpleAlertTip::showMsg(ModelLocator::Instance().fightGoldProxy().reseiveGold);
}

// A new pop-up in the middle of the stage by its bare skin, over the map.
void SliverWarView::onFight() {
    if (!dis()) return;
    // The earlier pop-up is taken down before its pointer is replaced, so the view holds one at a
    // time.
    if (fight_) fight_->destroy();
    fight_ = std::make_shared<SliverFightView>();
    fight_->setX((GameDefine::VIEW_WIDTH - fight_->width()) / 2);
    fight_->setY((GameDefine::VIEW_HEIGHT - fight_->height()) / 2);
    addChild(fight_);
    fight_->show(ModelLocator::Instance().fightGoldProxy().fightData);
}

void SliverWarView::onLeft() {
    // Once the skin is gone, a late event must not switch the screen again.
    if (dis()) backToTheWorld();
}

void SliverWarView::onCommand(SliverEvent& event) {
    if (!command_) return;
    // A rally has no target mine, hence the 0. For the other types the server's answer arrives in
    // onEventTargets, which marks the mines to choose from.
    if (event.index == RALLY) command_->sendEvent(0);
    else request(War::FAMILY, War::GOLD_COMMAND_TARGETS, Value::array({event.index}));
}

// The targets of the command waiting, each marked by its type.
void SliverWarView::onEventTargets() {
    if (!dis()) return;
    targets_ = ModelLocator::Instance().fightGoldProxy().eventMines();
    // Without a command panel the type is -1, which fails the range test below: the old markers
    // come off and no new ones go on.
    const int type = command_ ? command_->eventType : -1;
    for (const int n : targets_) {
        GoldInfo* m = mine(n);
        if (!m) continue;
        // Only target mines lose their marker, the player's included if it stands on one; redraw()
        // puts it back. Type 2 then takes COMMAND_MARKERS[1], the HARASS skin.
        m->remPicIcon();
        if (type >= 1 && type <= static_cast<int>(COMMAND_MARKERS.size())) {
            m->addPicIcon(ObjectUtils::GetInstanceByClassName(COMMAND_MARKERS[static_cast<std::size_t>(type - 1)]));
        }
    }
}

void SliverWarView::destroy() {
    // Must come before command_ is reset, while there is still an object to unsubscribe from.
    if (command_) command_->removeEventListener(SLIVEREVENT, this, &SliverWarView::onCommand);
    // The casts give three unrelated pointer types one common type for the list; a null pointer
    // stays null.
    for (auto* panel : {static_cast<BaseComponet*>(inspiration_.get()), static_cast<BaseComponet*>(reservist_.get()),
                        static_cast<BaseComponet*>(command_.get())}) {
        if (panel) panel->destroy();
    }
    inspiration_.reset();
    reservist_.reset();
    command_.reset();
    // The list holds the addresses of the owning pointers, so the loop can reset the members
    // themselves.
    for (auto* b : {&miningBtn_, &exitBtn_, &zhengCaBtn_, &huangyingBtn_}) {
        if (*b) (*b)->destroy();
        b->reset();
    }
    for (auto& m : mines_) {
        if (m) m->destroy();
        m.reset();
    }
    if (fight_) fight_->destroy();
    fight_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
