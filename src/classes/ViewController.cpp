/*
 * Switches the game's screens over five fixed layers. An opener builds a view, or reuses the one
 * in place, and hands it to a level setter. The setter uses keep for a view it already holds and
 * otherwise replace, which destroys the old one; the setters of levels one and two then also clear
 * what belongs to the levels above. The battle, conquest and area openers pass their data once the
 * view is on its level. Pop-ups and alerts have their own controllers, which the constructor
 * points at the top two layers.
 */
#include "classes/ViewController.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/MissonBasicView.h"
#include "classes/PopWiewController.h"
#include "models/SystermProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "platform/core/SingletonSlot.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "utils/DisplayObjUtils.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/AlertController.h"
#include "views/area/AreaCityView.h"
#include "views/area/AreaFoodView.h"
#include "views/army/ArmyBaseView.h"
#include "views/ViewClasses.h"
#include "views/chat/ChatView.h"
#include "views/conquest/ConquestView.h"
#include "views/create/CreateView.h"
#include "views/dialog/DialogView.h"
#include "views/enchant/EnchantBaseView.h"
#include "views/feast/FeastBaseView.h"
#include "views/fight/FightNormal.h"
#include "views/fight/FightTerm.h"
#include "views/fight/SliverWarView.h"
#include "views/govern/GovernBaseView.h"
#include "views/group/GuildBaseView.h"
#include "views/hero/HeroBaseView.h"
#include "views/loader/DataLoadView.h"
#include "views/loader/LoadDataView.h"
#include "views/login/LoginMainView.h"
#include "views/main/ActionLogic.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"
#include "views/maid/MaidBaseView.h"
#include "views/mask/GameMask.h"
#include "views/rank/RankBaseView.h"
#include "views/store/StoreBaseView.h"
#include "views/system/SystemView.h"
#include "views/tip/ToolTipItemScreen.h"
#include "views/tip/ToolTipRegister.h"
#include "views/worldmap/WorldMapView.h"
#include "views/worship/WorshipView.h"

#include <array>
#include <vector>

namespace kestoria {

namespace {

// The battle screen reads the record's fields in this order.
constexpr std::array<std::size_t, FightNormal::VALUE_COUNT> FIGHT_FIELDS{0,  1,  2,  3,  4,  5,  6,  7,  8,
                                                                         11, 9,  10, 12, 13, 14, 15, 16, 17,
                                                                         18, 19, 20, 21, 22, 23, 24};

// A text tip 5 pixels below the pointer, held within the stage: a tip past the right edge stands
// against it, one past the bottom 5 pixels above it.
ToolTipRegister::Placement textTip(std::string_view text) {
    constexpr double BELOW = 5;
    // The text is copied into the placement, which runs at later pointer events when the caller's
    // string may be gone.
    return [text = std::string(text)](const platform::MouseEvent& pointer, BaseComponet& tip) {
        // The label goes in before width and height are read, so the limits below apply to the tip
        // with its new text.
        if (auto* item = dynamic_cast<ToolTipItemScreen*>(&tip)) item->setLabel(text);
        platform::Sprite& skin = *tip.skin();
        skin.setY(pointer.stageY() + BELOW);
        // Only the right edge is corrected here; x is otherwise left as the tip already has it.
        if (skin.x() + skin.width() > GameDefine::VIEW_WIDTH) skin.setX(GameDefine::VIEW_WIDTH - skin.width());
        // On the 640 pixel high stage, a pointer at 630 puts a 30 pixel tip at 635; its bottom
        // would be 665, so it moves to 640 - 30 - 5 = 605.
        if (skin.y() + skin.height() > GameDefine::VIEW_HEIGHT) {
            skin.setY(GameDefine::VIEW_HEIGHT - skin.height() - BELOW);
        }
    };
}

// Each new layer lands on top of those added before, so the order of calls is the stacking order.
std::shared_ptr<platform::Sprite> layerOn(platform::DisplayObjectContainer& root) {
    return root.addChild(std::make_shared<platform::Sprite>());
}

// The loading overlay that the command controller shows while it reconnects.
void showLinkOverlay(bool shown, const std::string& text) {
    // The hook is a plain function that holds no controller, so it looks the instance up at each
    // call. Hiding also makes the overlay if it was not there yet.
    const auto& overlay = ViewController::Instance().loaderDataView();
    if (shown) {
        overlay->show(text);
    } else {
        overlay->hide();
    }
}

// Made on first read and kept.
template <class T>
const std::shared_ptr<T>& madeOnce(std::shared_ptr<T>& kept) {
    // The caller gets a reference to the field itself, so it stays valid only as long as the
    // controller.
    if (!kept) kept = std::make_shared<T>();
    return kept;
}

}  // namespace

const UIShowProtocol* ViewController::viewIndex = nullptr;

ViewController& ViewController::Instance() {
    static platform::SingletonSlot<ViewController> slot;
    return slot.get([] {
        // RootCon is read when the controller is made; setting it afterwards does not move the
        // layers. The app must therefore set it before the first Instance() call.
        const auto root = GameApp::RootCon ? GameApp::RootCon : std::make_shared<platform::Sprite>();
        return std::unique_ptr<ViewController>(new ViewController(root));
    });
}

// Members are initialised in the order the header declares them, not the order written here.
// Swapping the layer fields in the header would therefore restack the screen.
ViewController::ViewController(const std::shared_ptr<platform::DisplayObjectContainer>& root)
    : root_(root), levelFirstLayer_(layerOn(*root)), levelSecondLayer_(layerOn(*root)),
      levelThirdLayer_(layerOn(*root)), popLayer_(layerOn(*root)), alertLayer_(layerOn(*root)) {
    viewIndex = nullptr;  // one controller per run; each test's starts afresh
    ViewClasses::registerAll();
    CommandController::setOverlayHook(&showLinkOverlay);
    // Has to be done before a pop-up is shown without a parent, since that window would otherwise
    // go into a container that is on no screen.
    PopWiewController::Instance().setRoot(popLayer_);
    AlertController::Instance()->setRootMc(alertLayer_);
}

ViewController::~ViewController() {
    // The fields are released only after this body, so the layers and the other views still exist
    // while each destroy() runs.
    for (auto* level : {&levelFirstView_, &levelSecondView_, &levelThirdView_}) {
        if (*level) (*level)->destroy();
    }
    // The battles' chat goes with the controller that made it; its listeners would keep it.
    if (chatView_) chatView_->destroy();
}

bool ViewController::replace(std::shared_ptr<BaseView>& level, std::shared_ptr<BaseView> view) {
    // The level still holds the old view during its destroy(); the new one is stored afterwards. A
    // null view empties the level and returns false, which makes the setters stop there.
    if (level && level != view) level->destroy();
    level = std::move(view);
    return level != nullptr;
}

bool ViewController::keep(const std::shared_ptr<BaseView>& level, const std::shared_ptr<BaseView>& view,
                          platform::DisplayObjectContainer& layer) {
    // Null is refused even when the level is empty too: the two would compare equal, and null
    // would be added to the layer. It goes on to replace instead, which is how a level is cleared.
    if (!view || view != level) return false;
    layer.addChild(view);
    return true;
}

// Level one sits in levelSecondLayer_ and level two in levelFirstLayer_: the names are crossed so
// that the frame is drawn over the scene.
void ViewController::setLevelFirstView(std::shared_ptr<BaseView> view) {
    if (keep(levelFirstView_, view, *levelSecondLayer_)) return;
    if (!replace(levelFirstView_, std::move(view))) return;
    levelSecondLayer_->addChild(levelFirstView_);
    // With null the setter ends after destroying the old scene, so emptying level two here raises
    // no show or hide event.
    setLevelSecondView(nullptr);
    setLevelThirdView(nullptr);
    PopWiewController::RemovAllWin();
}

void ViewController::setLevelSecondView(std::shared_ptr<BaseView> view) {
    if (keep(levelSecondView_, view, *levelFirstLayer_)) return;
    // `view` is copied, not moved, because it is still needed for the city test and for addChild.
    if (!replace(levelSecondView_, view)) return;
    // Sent when levelSecondView() already returns the new scene but before that scene is on its
    // layer. Without an application object the event is skipped.
    if (auto* app = GameApp::Instance()) {
        const bool city = dynamic_cast<MainCity*>(view.get()) != nullptr;
        app->dispatchEvent(platform::Event(city ? ActionLogic::SHOW : ActionLogic::HIDE));
    }
    levelFirstLayer_->addChild(view);
    setLevelThirdView(nullptr);
    PopWiewController::RemovAllWin();
}

void ViewController::setLevelThirdView(std::shared_ptr<BaseView> view) {
    if (keep(levelThirdView_, view, *levelThirdLayer_)) return;
    if (!replace(levelThirdView_, std::move(view))) return;
    // `view` was moved into the level above, so the field is used from here on. Centring comes
    // first, so the window joins the layer at its final place.
    setCenter(*levelThirdView_);
    levelThirdLayer_->addChild(levelThirdView_);
}

void ViewController::setCenter(platform::DisplayObject& object) {
    DisplayObjUtils::setCenterShowPosition(object, GameDefine::VIEW_WIDTH, GameDefine::VIEW_HEIGHT);
}

void ViewController::showLoginView(bool reLogin, bool autoLogin) {
    setLevelFirstView(std::make_shared<LoginMainView>(reLogin, autoLogin));
}

void ViewController::showCreate() { setLevelFirstView(std::make_shared<CreateView>()); }

void ViewController::showMain() {
    // Passing the held view back takes the keep path, so the scene, the window and the pop-ups
    // stay open. A new MainView clears all of them.
    setLevelFirstView(dynamic_cast<MainView*>(levelFirstView_.get()) ? levelFirstView_ : std::make_shared<MainView>());
}

void ViewController::showFight(const platform::Value& record, bool first) {
    ToolTipRegister::RemoveToolTip();
    auto fight = std::make_shared<FightNormal>(first);
    // Placed first and filled after: the old frame and what belonged to it are gone before the
    // battle gets its values.
    setLevelFirstView(fight);
    std::vector<platform::Value> values;
    values.reserve(FIGHT_FIELDS.size());
    // The position in `values` is what the screen goes by: values[9] is field 11, values[10] is
    // field 9 and values[11] is field 10; elsewhere position and field number agree.
    for (const std::size_t field : FIGHT_FIELDS) values.push_back(record[field]);
    fight->show(std::move(values));
}

void ViewController::showMainCity() {
    // Set before the scene, so code that runs while the scene is being placed already reads the
    // new kind. The other scene openers keep this order.
    viewIndex = &UIShowProtocol::CITY;
    keptScene<MainCity>();
}

void ViewController::showConquest(const std::string& mapId, const platform::Value& fields) {
    viewIndex = &UIShowProtocol::CONQUEST;
    auto map = std::make_shared<ConquestView>(mapId);
    setLevelSecondView(map);
    // Each field is converted by its position: 1 is a whole number, 4 and 5 are tables, 6 is a
    // truth value and the rest are text. The map has to have them before show().
    map->setData(FieldReader::toText(fields[0]), FieldReader::toWhole(fields[1]), FieldReader::toText(fields[2]),
                 FieldReader::toText(fields[3]), FieldReader::table(fields[4]), FieldReader::table(fields[5]),
                 FieldReader::isTruthy(fields[6]), FieldReader::toText(fields[7]), FieldReader::toText(fields[8]));
    map->show();
}

void ViewController::showWorld() {
    // Must come first: a new frame empties level two and would destroy a city opened before it.
    showMain();
    showMainCity();
}

void ViewController::showLeader() {
    showMain();
    ConquestView::sendMap("");
}

// A fresh object never equals the one held, so reopening a window that is already up destroys it
// and starts over. The same holds for the window openers below.
void ViewController::showRankView(int /*tab*/) { setLevelThirdView(std::make_shared<RankBaseView>()); }

void ViewController::showSacirficeView(int /*tab*/) { setLevelThirdView(std::make_shared<WorshipView>()); }

void ViewController::showFeastView(int /*tab*/) { setLevelThirdView(std::make_shared<FeastBaseView>()); }

void ViewController::showHeroView(int tab) { setLevelThirdView(std::make_shared<HeroBaseView>(tab)); }

void ViewController::showArmyView(int tab) { setLevelThirdView(std::make_shared<ArmyBaseView>(tab)); }

void ViewController::showMissionView(int tab) { setLevelThirdView(std::make_shared<MissonBasicView>(tab)); }

void ViewController::showStoreHoseView(int tab) { setLevelThirdView(std::make_shared<StoreBaseView>(tab)); }

void ViewController::showEnchantView(int tab) { setLevelThirdView(std::make_shared<EnchantBaseView>(tab)); }

void ViewController::showGovernView(int tab) { setLevelThirdView(std::make_shared<GovernBaseView>(tab)); }

void ViewController::showMaidView(int tab) { setLevelThirdView(std::make_shared<MaidBaseView>(tab)); }

void ViewController::showGuildView(int tab) { setLevelThirdView(std::make_shared<GuildBaseView>(tab)); }

void ViewController::showSystemView(int tab, std::optional<std::string> url) {
    setLevelThirdView(std::make_shared<SystemView>(tab, std::move(url)));
}

// Being a new view at level one, it also removes the scene, the window and the tracked pop-ups.
void ViewController::showFightTerm(bool waiting, const std::string& kind) {
    setLevelFirstView(std::make_shared<FightTerm>(waiting, kind));
}

void ViewController::showGoldWarView() { setLevelFirstView(std::make_shared<SliverWarView>()); }

template <class Scene>
Scene& ViewController::keptScene() {
    // The cast also accepts a class derived from Scene. On this path nothing is closed, so an open
    // window at level three survives, while a new scene below closes it.
    if (auto* kept = dynamic_cast<Scene*>(levelSecondView_.get())) {
        setLevelSecondView(levelSecondView_);
        return *kept;
    }
    auto scene = std::make_shared<Scene>();
    setLevelSecondView(scene);
    // Level two now shares ownership, so the reference outlives the local pointer and is good
    // until the next scene replaces this one.
    return *scene;
}

void ViewController::showWorldMap() {
    viewIndex = &UIShowProtocol::WORLD;
    keptScene<WorldMapView>();
}

void ViewController::showAreaCityView(const std::string& areaId, std::int32_t blockId) {
    SystermProxy& proxy = ModelLocator::Instance().systerProxy();
    // Stored before the page is made or shown, so a page that reads the proxy finds the new region
    // and block.
    proxy.areaId = areaId;
    proxy.areaCurrBlockId = blockId;
    viewIndex = &UIShowProtocol::REGION;
    keptScene<AreaCityView>().show(areaId, blockId);
}

void ViewController::showAreaFoodView(std::int32_t kind) {
    if (kind == 0) viewIndex = &UIShowProtocol::FARM;
    if (kind == 1) viewIndex = &UIShowProtocol::GOLD_MINE;
    keptScene<AreaFoodView>().show(kind);
}

void ViewController::showAlert1(std::string_view text, std::function<void()> onClose) {
    AlertController::show(text, "", AlertController::COLSED, std::move(onClose), "AlertSkin");
}

void ViewController::showToolTip(const std::shared_ptr<platform::DisplayObject>& object, std::string_view text) {
    // The tip is named by its class and placed by textTip's function, whose cast to
    // ToolTipItemScreen would leave the label unset on a tip of another class.
    ToolTipRegister::Register(object, textTip(text), ToolTipItemScreen::CLASS_NAME, root_);
}

void ViewController::removeToolTip(const platform::DisplayObject* object) { ToolTipRegister::UnRegister(object); }

void ViewController::clearLayer() {
    // All three calls are needed: a null level one returns before the lines that empty levels two
    // and three.
    setLevelFirstView(nullptr);
    setLevelSecondView(nullptr);
    setLevelThirdView(nullptr);
}

void ViewController::removeAll() {
    clearLayer();
    // Runs after the levels are cleared, so their views have had destroy() and are not merely
    // taken off. The pop-up and alert layers are left out and keep their children.
    for (const auto& layer : {levelFirstLayer_, levelSecondLayer_, levelThirdLayer_}) ObjectUtils::removeAll(*layer);
}

// Also reached through showLinkOverlay, so the first reconnect may be what makes it.
const std::shared_ptr<LoadDataView>& ViewController::loaderDataView() { return madeOnce(loaderDataView_); }

const std::shared_ptr<GameMask>& ViewController::gameMask() { return madeOnce(gameMask_); }

const std::shared_ptr<DataLoadView>& ViewController::dataLoadView() { return madeOnce(dataLoadView_); }

const std::shared_ptr<ChatView>& ViewController::chatView() { return madeOnce(chatView_); }

// As with the other four, reading it only makes the object; no layer is given to it here, so
// placing it is left to others.
const std::shared_ptr<DialogView>& ViewController::dialogView() { return madeOnce(dialogView_); }

}  // namespace kestoria
