/*
 * Runs the team battle screen as a chain of stages, each started by the end of the one before. A
 * waiting view shows the room first, and the record's event leads to initData(), which takes over
 * the record, sorts the armies into lanes and hooks up the lane events; startUp() then plays the
 * start effect, whose last frame starts the lanes. Lane events shrink the side lists, move armies
 * between lanes and at last reach battleOver(), which leads through the end effect to the buttons.
 * One effect clip serves both titles, and battleBegun_, ended_ and destroyed_ decide which late
 * events still count.
 */
#include "views/fight/FightTerm.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/fight/FightAreaDataProxy.h"
#include "models/fight/FightTermDataProxy.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/chat/ChatView.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/conquest/ConquestView.h"
#include "views/fight/ArmySeatRender.h"
#include "views/fight/FightWaitingView.h"
#include "views/fight/term/Army.h"
#include "views/fight/term/FightScene.h"
#include "views/fight/term/SceneEvent.h"

#include <algorithm>

namespace kestoria {

using term::SceneEvent;

namespace {

constexpr std::string_view REPLAY_LABEL = "2012,22006";
constexpr std::string_view BACK_LABEL = "2012,09063";
constexpr std::string_view SKIP_LABEL = "2012,22001";
constexpr std::string_view START_TITLE = "start";
constexpr std::string_view ATTACKERS_WON = "1";
constexpr std::string_view DEFENDERS_WON = "2";
// The second strings are frame labels looked up in title_mc, so they must match it letter for
// letter. A result other than "1" or "2" has no title and goes straight to the buttons.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> END_TITLES{{
    {ATTACKERS_WON, "atteck"},
    {DEFENDERS_WON, "defend"},
}};

std::vector<platform::ListItem> itemsOf(const ArmyVO::List& armies) {
    return {armies.begin(), armies.end()};
}

// Compares pointers, not contents: the army must be the very object the list holds.
void drop(ArmyVO::List& list, const std::shared_ptr<ArmyVO>& army) { std::erase(list, army); }

}  // namespace

const std::array<FightTerm::BusListener, 5> FightTerm::BUS_LISTENERS{{
    {GameDefine::EVENT_TERM_FIGHT_DATA, &FightTerm::onFightData},
    {GameDefine::EVENT_AREA_WAR_JION_OE_EXIT_SUCESSES, &FightTerm::onJoinOrExit},
    {GameDefine::EVENT_AREA_WAR_INSPIRE_SUCESSES, &FightTerm::onInspire},
    {GameDefine::EVENT_AREA_WAR_GET_INSPIRE_SUCESSES, &FightTerm::onGetInspire},
    {GameDefine::EVENT_AREA_WAR_EXIT_SUCESSES, &FightTerm::onLeave},
}};

// Without waiting, the record is read from ModelLocator within this constructor, so it must be
// there before the view is made. With waiting, the bus listeners are added and the battle is set
// up when the record's event comes.
FightTerm::FightTerm(bool waiting, std::string kind) : waiting_(waiting), kind_(std::move(kind)) {
    setView(SKIN_CLASS);
    const auto& chat = ViewController::Instance().chatView();
    chat->setX(CHAT_X);
    chat->setY(CHAT_Y);
    addChild(chat);
    chat_ = chat;

    attStarts_ = readPoints("p_1_");
    defStarts_ = readPoints("p_2_");
    attFires_ = readPoints("f_1_");
    defFires_ = readPoints("f_2_");
    // The lanes draw above the skin and its side lists.
    lanes_ = std::make_shared<platform::Sprite>();
    addChild(lanes_);
    makeLists(MAX_SHOW_ARMY);

    replay_ = TextButton::labelled(dis<platform::Sprite>("button_replay"), REPLAY_LABEL);
    back_ = TextButton::labelled(dis<platform::Sprite>("button_close"), BACK_LABEL);
    skip_ = TextButton::labelled(dis<platform::Sprite>("button_skip"), SKIP_LABEL);
    for (auto* button : {replay_.get(), back_.get(), skip_.get()}) {
        if (button) button->skin()->setVisible(false);
    }
    // The clip may be missing; effect_ then stays null, and startUp() and battleOver() pass
    // straight to the next stage.
    effect_ = std::dynamic_pointer_cast<platform::MovieClip>(ObjectUtils::GetInstanceByClassName(EFFECT_CLASS));
    if (effect_) {
        effect_->setX(EFFECT_X);
        effect_->setY(EFFECT_Y);
        effect_->gotoAndStop(1);
    }

    if (waiting_) {
        showWating();
    } else {
        initData();
        startUp();
    }
}

// Defined here because the header just forward-declares types its unique_ptr members own, and
// deleting those needs the full types.
FightTerm::~FightTerm() = default;

// Reads five numbered markers, for "p_1_" the names p_1_1 to p_1_5, and takes each off the skin
// once its position is known. A missing marker still adds a default point, so the points stay
// aligned with the lane numbers.
FightTerm::Points FightTerm::readPoints(std::string_view prefix) const {
    Points points;
    for (std::size_t lane = 1; lane <= MAX_VS_NUM; ++lane) {
        const auto marker = dis(std::string(prefix) + std::to_string(lane));
        points.push_back(marker ? platform::Point{marker->x(), marker->y()} : platform::Point{});
        if (marker) ObjectUtils::removeSelf(marker.get());
    }
    return points;
}

// The first call creates the lists; a later one keeps them and fetches the seats again, as when
// onFightData() goes from 50 seats to 12. Without a skin that holds children no list is made,
// which is why bind() checks for null.
void FightTerm::makeLists(int seats) {
    const auto* layout = dynamic_cast<const platform::DisplayObjectContainer*>(dis().get());
    if (!layout) return;
    for (auto [list, prefix] : {std::pair{&attList_, "s_1_"}, std::pair{&defList_, "s_2_"}}) {
        if (!*list) {
            *list = std::make_unique<ListComponet>();
            (*list)->init(nullptr, nullptr, IRender::classOf<ArmySeatRender>(), {}, MAX_SHOW_ARMY, 1);
        }
        (*list)->getItems(1, seats, prefix, *layout);
    }
}

void FightTerm::bind(const ArmyVO::List& attackers, const ArmyVO::List& defenders) {
    if (attList_) attList_->setData(itemsOf(attackers));
    if (defList_) defList_->setData(itemsOf(defenders));
}

FightWaitingView& FightTerm::waitingInfo() {
    if (!waitingRoom_) waitingRoom_ = std::make_shared<FightWaitingView>();
    return *waitingRoom_;
}

void FightTerm::showWating() {
    for (const auto& listener : BUS_LISTENERS) listen(listener.event, listener.handler);
    const auto& room = ModelLocator::Instance().fightAreaProxy();
    bind(room.attList(), room.defList());
    auto& view = waitingInfo();
    view.show(room.data(), room.attList().size(), room.defList().size(), kind_);
    addChild(waitingRoom_);
}

// Join, leave and inspiration pushes show in the room's lists until the war's battle begins;
// then the lists are the battle's.
void FightTerm::onJoinOrExit() {
    // This listener stays on after the battle starts, so the flag is what keeps room data out of
    // the battle's lists.
    if (battleBegun_ || destroyed_) return;
    const auto& room = ModelLocator::Instance().fightAreaProxy();
    bind(room.attList(), room.defList());
    waitingInfo().refreshPlayer(room.attList().size(), room.defList().size());
}

void FightTerm::onInspire() {
    if (battleBegun_ || destroyed_) return;
    const auto& room = ModelLocator::Instance().fightAreaProxy();
    bind(room.attList(), room.defList());
    waitingInfo().refreshSkill(room.sendInspireData());
}

void FightTerm::onGetInspire() {
    if (battleBegun_ || destroyed_) return;
    const auto& room = ModelLocator::Instance().fightAreaProxy();
    bind(room.attList(), room.defList());
}

// Leaving is honoured during the battle too, so battleBegun_ is not asked.
void FightTerm::onLeave() {
    if (destroyed_) return;
    ViewController::Instance().showWorld();
}

// Turns the room into the battle once: the listener comes off and initData() sets battleBegun_.
// The room's players are unbound before the seats change, and startUp() fills the lists again from
// the record.
void FightTerm::onFightData() {
    if (destroyed_ || battleBegun_) return;
    unlisten(GameDefine::EVENT_TERM_FIGHT_DATA, &FightTerm::onFightData);
    if (waitingRoom_) ObjectUtils::removeSelf(waitingRoom_.get());
    bind({}, {});
    makeLists(WAR_SEATS);
    initData();
    startUp();
}

// The record's lists are kept in members, so replay() need not ask ModelLocator again. The scenes
// must exist before their listeners go on; replay() rebuilds the lanes without adding listeners a
// second time.
void FightTerm::initData() {
    battleBegun_ = true;
    if (!factory_) factory_ = std::make_unique<term::SceneFactory>(lanes_);
    const auto& record = ModelLocator::Instance().fightData();
    attArmyVOs_ = record.attArmyVOs();
    defArmyVOs_ = record.defArmyVOs();
    fightOveType_ = record.fightOveType();
    reward_ = record.reward();
    ArmyVO::List all = attArmyVOs_;
    all.insert(all.end(), defArmyVOs_.begin(), defArmyVOs_.end());
    sorter_.init(record.actions(), all);
    createScenes();
    for (const auto& scene : factory_->fightScenes()) {
        scene->addEventListener(SceneEvent::SHOW, this, &FightTerm::onLaneShow);
        scene->addEventListener(SceneEvent::EXIT, this, &FightTerm::onLaneExit);
        scene->addEventListener(SceneEvent::OVER, this, &FightTerm::onLaneOver);
        scene->addEventListener(SceneEvent::CHANGE_SCENE, this, &FightTerm::onLaneChange);
    }
}

void FightTerm::createScenes() {
    factory_->createScenes(sorter_.sceneArmyList(), sorter_.actionList(), attStarts_, attFires_, defStarts_, defFires_);
}

// Shared by the first run and each replay, so it resets what the last run left: the ended flag,
// the buttons, the shrunken side lists and the reward text in the effect.
void FightTerm::startUp() {
    ended_ = false;
    for (auto* button : {replay_.get(), back_.get()}) {
        if (button) button->skin()->setVisible(false);
    }
    attCopy_ = attArmyVOs_;
    defCopy_ = defArmyVOs_;
    bind(attCopy_, defCopy_);
    if (!effect_) {
        effectStartPlayEnd();
        return;
    }
    if (const auto gain = std::dynamic_pointer_cast<platform::TextField>(effect_->getChildByName("gainTxt"))) {
        gain->setText("");
    }
    playEffect(effect_->totalFrames(), &FightTerm::effectStartPlayEnd, START_TITLE);
}

// Needs effect_, which both callers check. The hook is armed before the clip plays, and its life
// token makes it do nothing if the view has died meanwhile.
void FightTerm::playEffect(int frame, void (FightTerm::*then)(), std::string_view title) {
    effect_->setFrameHook(frame, [this, then, alive = lifeToken()] {
        if (!alive.expired()) (this->*then)();
    });
    addChild(effect_);
    effect_->gotoAndPlay(1);
    if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effect_->getChildByName("title_mc"))) {
        clip->gotoAndStop(title);
    }
}

void FightTerm::disarm(int frame) {
    if (effect_) effect_->clearFrameHook(frame);
}

// Reached from the effect's last frame, or directly when there is no effect. The hook is cleared
// because the same clip later plays the end title with a hook of its own.
void FightTerm::effectStartPlayEnd() {
    if (skip_) skip_->skin()->setVisible(true);
    if (effect_) {
        effect_->stop();
        ObjectUtils::removeSelf(effect_.get());
        disarm(effect_->totalFrames());
    }
    if (!factory_ || factory_->fightScenes().empty()) {
        battleOver();  // a record without lanes has nothing to play
        return;
    }
    factory_->start();
}

// The army has entered a lane, so it leaves the side lists. Dropping it from both saves asking its
// side, and since these are copies, the record's own lists stay whole for a replay.
void FightTerm::onLaneShow(SceneEvent& event) {
    const auto& army = event.record();
    if (!army) return;
    drop(attCopy_, army);
    drop(defCopy_, army);
    bind(attCopy_, defCopy_);
}

// Moves the army in a slot to the end of another lane. The lane is the number after the first
// colon, counted from 0: "7:2" appends to lists[2], the third lane. A missing colon, a number
// outside 0 to 4 or a lane this battle does not have leaves everything as it was.
void FightTerm::onLaneChange(SceneEvent& event) {
    auto* slot = event.army();
    if (!slot || !event.action() || !factory_) return;
    const auto& argument = event.action()->action();
    const auto colon = argument.find(':');
    if (colon == std::string::npos) return;
    const auto lane = FieldReader::index(platform::Value(argument.substr(colon + 1)), 0,
                                         static_cast<std::int32_t>(MAX_VS_NUM) - 1);
    auto& lists = sorter_.sceneArmyList();
    if (!lane || static_cast<std::size_t>(*lane) >= std::min(lists.size(), factory_->fightScenes().size())) return;
    const auto to = static_cast<std::size_t>(*lane);
    const auto moved = slot->data();
    if (!moved) return;
    moved->setPoints((moved->isAtt ? attStarts_ : defStarts_)[to], (moved->isAtt ? attFires_ : defFires_)[to]);
    lists[to].push_back(moved);
    // Noted so that undoChanges() can take the army out again.
    additions_.push_back(to);
    slot->setData(nullptr);
}

// Each lane's report checks all lanes: of three, the first two reports find one still running and
// return, and the third ends the battle.
void FightTerm::onLaneOver() {
    if (ended_ || !factory_) return;
    for (const auto& scene : factory_->fightScenes()) {
        if (!scene->isOver()) return;
    }
    battleOver();
}

void FightTerm::battleOver() {
    // Set before the rest, so that a further lane report cannot start the end effect again.
    ended_ = true;
    undoChanges();
    const auto title = std::find_if(END_TITLES.begin(), END_TITLES.end(),
                                    [this](const auto& row) { return row.first == fightOveType_; });
    if (title == END_TITLES.end() || !effect_) {
        showEnd();  // no end title: the way off the screen all the same
        return;
    }
    playEffect(WIN_FRAME, &FightTerm::effectWinEnd, title->second);
}

// Each noted lane loses one army from its end, where onLaneChange() put it: after moves to 2, 0
// and 2, lane 2 loses two and lane 0 one.
void FightTerm::undoChanges() {
    auto& lists = sorter_.sceneArmyList();
    for (auto lane = additions_.rbegin(); lane != additions_.rend(); ++lane) {
        if (*lane < lists.size() && !lists[*lane].empty()) lists[*lane].pop_back();
    }
    additions_.clear();
}

// The clip stops at frame 38 and stays on screen with the reward, whereas the start effect is
// taken off when done.
void FightTerm::effectWinEnd() {
    if (effect_) {
        if (const auto gain = std::dynamic_pointer_cast<platform::TextField>(effect_->getChildByName("gainTxt"))) {
            gain->setText(reward_);
        }
        effect_->stop();
        disarm(WIN_FRAME);
    }
    showEnd();
}

void FightTerm::showEnd() {
    for (auto* button : {replay_.get(), back_.get()}) {
        if (button) button->skin()->setVisible(true);
    }
    if (skip_) skip_->skin()->setVisible(false);
}

void FightTerm::onClick(platform::MouseEvent& event) {
    const auto* target = event.target();
    // A hidden button is not hit, so the buttons' visibility also decides which actions a stage
    // allows.
    const auto hit = [target](const std::unique_ptr<TextButton>& button) {
        return button && button->skin() && target == button->skin().get() && button->skin()->visible();
    };
    if (hit(skip_)) {
        skip();
    } else if (hit(replay_)) {
        replay();
    } else if (hit(back_)) {
        back();
    }
}

void FightTerm::skip() {
    if (skip_) skip_->skin()->setVisible(false);
    if (!factory_) return;
    // Each lane reports over; the last report ends the battle once.
    const auto scenes = factory_->fightScenes();
    // The loop walks a copy of the list, as a lane's report can end the battle in the middle of
    // it. Reports that follow are turned away by ended_.
    for (const auto& scene : scenes) {
        scene->reset();
        scene->skip();
    }
}

// Relies on battleOver() having run undoChanges(): the lanes are built again from the sorter's
// lists, which must no longer hold the moved armies.
void FightTerm::replay() {
    if (!factory_) return;
    createScenes();
    for (const auto& scene : factory_->fightScenes()) scene->reset();
    startUp();
}

void FightTerm::back() {
    if (waiting_) {
        ViewController::Instance().showWorld();
        return;
    }
    ConquestView::backFromFight();
}

// Listeners come off before the lanes stop, so stopping cannot call back into a view half taken
// down. Either effect stage may be running, so the hooks of both are cleared.
void FightTerm::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (factory_) {
        for (const auto& scene : factory_->fightScenes()) {
            scene->removeEventListener(SceneEvent::SHOW, this, &FightTerm::onLaneShow);
            scene->removeEventListener(SceneEvent::EXIT, this, &FightTerm::onLaneExit);
            scene->removeEventListener(SceneEvent::OVER, this, &FightTerm::onLaneOver);
            scene->removeEventListener(SceneEvent::CHANGE_SCENE, this, &FightTerm::onLaneChange);
            scene->stop();
        }
        factory_->destroy();
        factory_.reset();
    }
    if (waitingRoom_) waitingRoom_->destroy();
    for (auto* list : {attList_.get(), defList_.get()}) {
        if (list) list->destroy();
    }
    for (auto* button : {replay_.get(), back_.get(), skip_.get()}) {
        if (button) button->destroy();
    }
    // The chat it borrowed, not the controller's: during shut-down the controller is already gone.
    if (const auto chat = chat_.lock(); chat && chat->parent() == this) ObjectUtils::removeSelf(chat.get());
    if (effect_) {
        effect_->stop();
        disarm(effect_->totalFrames());
        disarm(WIN_FRAME);
        ObjectUtils::removeSelf(effect_.get());
    }
    BaseView::destroy();
}

}  // namespace kestoria
