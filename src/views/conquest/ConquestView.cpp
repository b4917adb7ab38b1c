/*
 * Shows one chapter's map and turns taps on it into server requests. setData stores the reply and
 * sets the controls; show then builds the map with one npcs_ slot per row of enemies_, and reload
 * draws the states through those slots. An NPC tap goes from onClick through tapNpc to a card
 * request, and onCard opens the pop-up with the row saved at the tap. Calling setData before show
 * is required, since show reads its rows.
 */
#include "views/conquest/ConquestView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "models/protocol/ColorProtocol.h"
#include "net/CommandCodes.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "utils/CodeName.h"
#include "utils/DisplayObjUtils.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "views/component/ArrowButton.h"
#include "views/component/IconButton.h"
#include "views/conquest/ConquestItemScreen.h"
#include "views/conquest/HeroGetComponet.h"
#include "views/leader/LeaderControl.h"
#include "views/tip/SimpleAlertTip.h"
#include "views/tip/ToolTipRegister.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view MAP_PREFIX = "conquest_";
constexpr std::string_view NPC_PREFIX = "N_";
constexpr std::string_view REWARD = "2012,06028";
constexpr std::array<std::string_view, 2> NEXT_ARROWS{"nextBtn1", "nextBtn2"};
// Where the centred NPC shows: the middle of the 960 x 640 stage.
const platform::Point STAGE_CENTRE{480, 320};

// The NPC id of an NPC clip's name: its first "N_" dropped, then its first "_" made a comma.
std::string npcIdOf(std::string name) {
    // The prefix has to be in the name, since erase throws when find gives npos; onClick tests for
    // it before calling tapNpc. "N_2012_0001" becomes "2012_0001" and then "2012,0001", which
    // tapNpc compares with column 0 of the rows.
    name.erase(name.find(NPC_PREFIX), NPC_PREFIX.size());
    if (const auto underscore = name.find('_'); underscore != std::string::npos) name[underscore] = ',';
    return name;
}

platform::MovieClip* asClip(const std::shared_ptr<platform::Sprite>& sprite) {
    return dynamic_cast<platform::MovieClip*>(sprite.get());
}

}  // namespace

// A part the skin lacks leaves its pointer null, and the other methods test for that. The arrows
// and the gift start hidden until setData and reload decide on them.
ConquestView::ConquestView(std::string mapId) : id_(std::move(mapId)) {
    setView(SKIN);
    if (auto hero = dis<platform::Sprite>("heroMc")) heroMc_ = std::make_unique<HeroGetComponet>(std::move(hero));
    if (auto pre = dis<platform::Sprite>("preBtn")) {
        preBtn_ = std::make_unique<ArrowButton>(std::move(pre));
        preBtn_->skin()->setVisible(false);
        // previousId_ is read at the tap, so the handler can be set before setData has filled it.
        preBtn_->onTap([this] { sendMap(previousId_); });
    }
    for (std::size_t i = 0; i < NEXT_ARROWS.size(); ++i) {
        if (auto next = dis<platform::Sprite>(NEXT_ARROWS[i])) {
            nextBtns_[i] = std::make_unique<ArrowButton>(std::move(next));
            nextBtns_[i]->skin()->setVisible(false);
            nextBtns_[i]->onTap([this, i] { sendMap(FieldReader::toText(nextMaps_[i][0])); });
        }
    }
    if (auto schedule = dis<platform::Sprite>("scheduleMc")) schedule->setMouseChildren(false);
    if (auto gift = dis<platform::Sprite>("giftBtn")) {
        giftBtn_ = std::make_unique<IconButton>(std::move(gift));
        if (auto* clip = asClip(giftBtn_->skin())) clip->gotoAndStop(1);
        giftBtn_->skin()->setVisible(false);
        giftBtn_->addEventListener(platform::MouseEvent::MOUSE_OVER, this, &ConquestView::onGiftOver);
        giftBtn_->addEventListener(platform::MouseEvent::MOUSE_OUT, this, &ConquestView::onGiftOut);
    }
    listen(GameDefine::EVENT_GET_PASS_MAP_REWARD, &ConquestView::onReward);
}

ConquestView::~ConquestView() = default;

void ConquestView::setData(std::string name, std::int32_t percent, std::string previousId, std::string previousName,
                           platform::Value nextMaps, platform::Value enemies, bool gift, std::string heroFace,
                           std::string heroName) {
    name_ = std::move(name);
    percent_ = percent;
    previousId_ = std::move(previousId);
    previousName_ = std::move(previousName);
    nextMaps_ = std::move(nextMaps);
    enemies_ = std::move(enemies);
    gift_ = gift;
    heroFace_ = std::move(heroFace);
    heroName_ = std::move(heroName);

    if (heroMc_) heroMc_->show(heroFace_, heroName_);
    if (auto schedule = dis<platform::DisplayObjectContainer>("scheduleMc")) {
        setText(std::dynamic_pointer_cast<platform::TextField>(schedule->getChildByName("mapNameTxt")).get(), name_);
        // Without a previous chapter the progress panel takes the hidden arrow's place.
        if (previousName_.empty() && preBtn_) {
            preBtn_->skin()->setVisible(false);
            schedule->setX(preBtn_->skin()->x());
            schedule->setY(preBtn_->skin()->y());
        }
    }
    if (preBtn_ && !previousName_.empty()) {
        preBtn_->setLabel(previousName_);
        preBtn_->skin()->setVisible(true);
    }
    for (std::size_t i = 0; i < nextBtns_.size(); ++i) {
        if (!nextBtns_[i]) continue;
        const platform::Value row = nextMaps_[i];
        // Row i fills arrow i, so a single row shows nextBtn1 alone. A shown arrow whose column 2
        // is not truthy stays visible but disabled.
        const bool shown = i < nextMaps_.size();
        nextBtns_[i]->skin()->setVisible(shown);
        if (!shown) continue;
        nextBtns_[i]->setLabel(FieldReader::toText(row[1]));
        nextBtns_[i]->setEnabled(FieldReader::isTruthy(row[2]));
    }
    // Before show there is no map to draw on, and show calls reload itself. On a built map npcs_
    // is kept, so new rows must list the same NPCs in the same order.
    if (map_) reload();
}

void ConquestView::show() {
    auto asset = ObjectUtils::GetInstanceByClassName(CodeName::of(MAP_PREFIX, id_));
    map_ = std::dynamic_pointer_cast<platform::Sprite>(asset);
    // An asset that is not a sprite is wrapped in one, because dragging needs a sprite. With no
    // asset the map is empty and each row below gets an empty slot.
    if (!map_) {
        map_ = std::make_shared<platform::Sprite>();
        if (asset) map_->addChild(asset);
    }
    addChildAt(map_, 0);
    npcs_.clear();
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        const std::string clipName = CodeName::of(NPC_PREFIX, FieldReader::toText(enemies_[i][0]));
        auto clip = std::dynamic_pointer_cast<platform::Sprite>(map_->getChildByName(clipName));
        if (!clip) {
            // The empty slot keeps npcs_[i] paired with enemies_[i]; leaving it out would shift
            // later icons onto the wrong rows in reload.
            npcs_.push_back(nullptr);
            continue;
        }
        auto icon = std::make_unique<IconButton>(clip);
        if (auto* frames = asClip(clip)) frames->gotoAndStop(1);
        npcs_.push_back(std::move(icon));
    }
    reload();
    auto* app = GameApp::Instance();
    if (auto* leader = app ? app->leader() : nullptr; leader && leader->IsRun) leader->start();
}

void ConquestView::reload() {
    if (!map_) return;
    // Both sizes bound the loop, as setData can replace enemies_ while npcs_ keeps the length it
    // got in show.
    for (std::size_t i = 0; i < npcs_.size() && i < enemies_.size(); ++i) {
        if (!npcs_[i] || !npcs_[i]->skin()) continue;
        const auto& clip = npcs_[i]->skin();
        const std::int32_t state = FieldReader::toWhole(enemies_[i][2]);
        // States count from 1 and the table from 0: state 1 takes statuFrames[0], frame 3, and
        // state 4 takes statuFrames[3], frame 4. A state outside 1 to 4 leaves the clip on its
        // current frame.
        if (state < 1 || state > static_cast<std::int32_t>(statuFrames.size())) continue;
        if (auto* frames = asClip(clip)) frames->gotoAndStop(statuFrames[static_cast<std::size_t>(state - 1)]);
        if (state != 2) continue;
        if (auto* holder = clip->parent()) {
            auto effect = ObjectUtils::GetInstanceByClassName(EFFECT);
            effect->setX(clip->x());
            effect->setY(clip->y());
            holder->addChildAt(effect, 1);
        }
        // The bounds are those startDragFun uses, so centring and dragging are given the same
        // limits.
        DisplayObjUtils::setPointShowPosition(*map_, {clip->x(), clip->y()}, STAGE_CENTRE, rect());
    }
    if (giftBtn_ && giftBtn_->skin()) {
        giftBtn_->skin()->setVisible(gift_);
        if (auto* clip = asClip(giftBtn_->skin())) clip->gotoAndStop(1);
    }
}

const std::shared_ptr<ConquestItemScreen>& ConquestView::pannel() {
    if (!pannel_) pannel_ = std::make_shared<ConquestItemScreen>();
    return pannel_;
}

// Computed once and kept, so the first call needs map_ in place; the callers here test it
// beforehand. A 2000 x 1000 map leaves 1040 and 360 beyond the stage, giving {-1040, -360, 1040,
// 360}: x runs from -1040 to 0 and y from -360 to 0.
const platform::Rectangle& ConquestView::rect() {
    if (!bounds_) {
        const double w = map_ ? map_->width() - GameDefine::VIEW_WIDTH : 0;
        const double h = map_ ? map_->height() - GameDefine::VIEW_HEIGHT : 0;
        bounds_ = platform::Rectangle{-w, -h, w, h};
    }
    return *bounds_;
}

void ConquestView::startDragFun(platform::MouseEvent& /*event*/) {
    if (map_ && map_->stage()) map_->startDrag(false, rect());
}

void ConquestView::stopDragFun(platform::MouseEvent& /*event*/) {
    if (map_) map_->stopDrag();
}

// The NPC test goes by name and accepts "N_" anywhere in it, while the gift is told by its skin
// pointer. The arrows are not handled here, since each has its own onTap handler.
void ConquestView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (target->name().find(NPC_PREFIX) != std::string::npos) {
        tapNpc(target->name());
        return;
    }
    if (giftBtn_ && target == giftBtn_->skin().get()) {
        if (auto* clip = asClip(giftBtn_->skin())) clip->gotoAndPlay(2);
        request(World::FAMILY, World::MAP_GIFT, platform::Value::array({id_}));
    }
}

void ConquestView::tapNpc(const std::string& clipName) {
    const std::string npcId = npcIdOf(clipName);
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        if (FieldReader::toText(enemies_[i][0]) != npcId) continue;
        if (!GameApp::Instance()) return;
        // Kept for onCard, which runs when the answer comes. A later tap may overwrite it, because
        // only the last tap's card is shown.
        currentRow_ = enemies_[i];
        listen(GameDefine::EVENT_NPC_UPDATA, &ConquestView::onCard);
        listen(GameDefine::EVENT_NPC_UPDATA_ERROR, &ConquestView::onCardRefused);
        // Counted before the request goes out, so no answer can meet a total that lacks its own
        // tap.
        ++cardsAsked_;
        request(World::FAMILY, World::NPC_CARD, platform::Value::array({npcId}));
        return;
    }
}

// Needs no live view, so it can serve as a plain callback; NPCFightInfo hands it to the battle
// chain.
void ConquestView::backFromFight() {
    ViewController::Instance().showMain();
    sendMap(ModelLocator::Instance().playerProxy().Conquest);
}

void ConquestView::sendMap(const std::string& mapId) {
    request(World::FAMILY, World::CONQUEST_MAP, platform::Value::array({mapId}));
}

// Refusals count like cards, or the answers would stay behind cardsAsked_ and no later card would
// show. After three taps the first two answers reach 1 and 2 and return false; the third reaches
// 3, drops both listeners and returns true. The counters then run on without a reset.
bool ConquestView::answersLastTap() {
    ++cardsAnswered_;
    if (cardsAnswered_ < cardsAsked_) return false;
    unlisten(GameDefine::EVENT_NPC_UPDATA, &ConquestView::onCard);
    unlisten(GameDefine::EVENT_NPC_UPDATA_ERROR, &ConquestView::onCardRefused);
    return true;
}

// A card answering an earlier tap is passed over: the last tap's answer is still to come.
void ConquestView::onCard() {
    if (!answersLastTap()) return;
    // pannel() has to run first, as it makes the pop-up that the next line reaches through
    // pannel_.
    PopWiewController::PopView(pannel());
    pannel_->updata(currentRow_);
}

// The handler has shown the refusal's text.
void ConquestView::onCardRefused() { answersLastTap(); }

// An empty reward leaves the gift button as it is and shows no message.
void ConquestView::onReward() {
    const platform::Value reward = ModelLocator::Instance().systerProxy().passMapReward;
    if (reward.size() == 0) return;
    if (giftBtn_ && giftBtn_->skin()) giftBtn_->skin()->setVisible(false);
    const std::string item = ColorProtocol::getColorHtml(FieldReader::toText(reward[0]),
                                                         ColorProtocol::getEquipRate(FieldReader::toText(reward[1])));
    SimpleAlertTip::showMsg(Language::getLanguage(REWARD, {item, ""}));
}

void ConquestView::onGiftOver() {
    if (auto* clip = giftBtn_ ? asClip(giftBtn_->skin()) : nullptr) clip->gotoAndStop(2);
}

void ConquestView::onGiftOut() {
    if (auto* clip = giftBtn_ ? asClip(giftBtn_->skin()) : nullptr) clip->gotoAndStop(1);
}

// The gift's mouse listeners come off while giftBtn_ still exists, and the NPC icons go before the
// map that holds their clips. The base class comes last.
void ConquestView::destroy() {
    ToolTipRegister::RemoveToolTip();
    if (heroMc_) heroMc_->destroy();
    heroMc_.reset();
    if (pannel_) pannel_->destroy();
    pannel_.reset();
    if (preBtn_) preBtn_->destroy();
    preBtn_.reset();
    for (auto& next : nextBtns_) {
        if (next) next->destroy();
        next.reset();
    }
    if (giftBtn_) {
        giftBtn_->removeEventListener(platform::MouseEvent::MOUSE_OVER, this, &ConquestView::onGiftOver);
        giftBtn_->removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &ConquestView::onGiftOut);
        giftBtn_->destroy();
    }
    giftBtn_.reset();
    for (auto& npc : npcs_) {
        if (npc) npc->destroy();
    }
    npcs_.clear();
    enemies_ = {};
    nextMaps_ = {};
    map_.reset();
    BaskMovieView::destroy();
}

}  // namespace kestoria
