/*
 * Runs the fold-out menu from two fixed tables, each entry pairing a feature with an icon class
 * and a function that opens it. showData() turns the tables into rows for the two lists; a
 * selection comes back through choose(), which finds the table entry by the row's id and calls its
 * function. The scene bar depends on the shared ViewController::viewIndex, so it has to be filled
 * again after a scene change. toggle() alone changes open_ and starts the slide.
 */
#include "views/menu/MenuView.h"

#include "Global.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/protocol/UIShowProtocol.h"
#include "models/protocol/ViewSubDataProtocol.h"
#include "platform/core/SingletonSlot.h"
#include "platform/display/MovieClip.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "utils/FieldReader.h"
#include "utils/ObjectUtils.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/conquest/ConquestView.h"
#include "views/menu/ItemMenuRender.h"

#include <array>
#include <string>

namespace kestoria {

namespace {

using P = UIShowProtocol;

// The address of the protocol is compared with the scene shown, while its id travels in the row.
// The opener is a plain function pointer, so a lambda used here cannot capture anything.
struct Entry {
    const UIShowProtocol* protocol;
    std::string_view iconClass;
    void (*open)();
};

ViewController& views() { return ViewController::Instance(); }

// Sets viewIndex itself, as no ViewController show method is called here; the redraw at the end of
// choose() then leaves Conquest out of the bar.
void conquest() {
    ViewController::viewIndex = &P::CONQUEST;
    ConquestView::sendMap(ModelLocator::Instance().playerProxy().Conquest);
}

void region() {
    const PlayerProxy& player = ModelLocator::Instance().playerProxy();
    views().showAreaCityView(player.AreaId, player.blockId);
}

// The window bar, seat by seat. The maid and farm icons are packed as "mianItem".
constexpr std::array<Entry, 8> WINDOWS{{
    {&P::HERO, "mainItem.Icon_Hero", [] { views().showHeroView(0); }},
    {&P::ITEM, "mainItem.Icon_Item", [] { views().showStoreHoseView(0); }},
    {&P::POLITICS, "mainItem.Icon_Politics", [] { views().showGovernView(0); }},
    {&P::ARMY, "mainItem.Icon_Army", [] { views().showArmyView(0); }},
    {&P::GUILD, "mainItem.Icon_Guild", [] { views().showGuildView(0); }},
    {&P::MISSION, "mainItem.Icon_Mission", [] { views().showMissionView(); }},
    {&P::MAID, "mianItem.Icon_Maid", [] { views().showMaidView(0); }},
    {&P::SYSTEM, "mainItem.Icon_System", [] { views().showSystemView(0); }},
}};

// The scene bar before the scene shown is taken out; each entry then closes every pop-up.
constexpr std::array<Entry, 6> SCENES{{
    {&P::CITY, "mainItem.Icon_City", [] { views().showMainCity(); }},
    {&P::CONQUEST, "mainItem.Icon_Conquest", &conquest},
    {&P::WORLD, "mainItem.Icon_World", [] { views().showWorldMap(); }},
    {&P::REGION, "mainItem.Icon_Region", &region},
    {&P::FARM, "mianItem.Icon_Fram", [] { views().showAreaFoodView(0); }},
    {&P::GOLD_MINE, "mainItem.Icon_Resource", [] { views().showAreaFoodView(1); }},
}};

// Nine places hold the eight windows on one page; five match the six scenes less the one shown.
constexpr int WINDOW_PAGE = 9;
constexpr int SCENE_PAGE = 5;

// Skips the entry whose protocol is the very object `left` points to; null skips none. With the
// scenes and &P::WORLD the rows are city, conquest, region, farm and gold mine, in table order.
template <std::size_t N>
platform::Value entriesOf(const std::array<Entry, N>& table, const UIShowProtocol* left) {
    platform::Value list = platform::Value::array();
    for (const Entry& entry : table) {
        if (entry.protocol == left) continue;
        list.push(platform::Value::object(
            {{"protocol", std::string(entry.protocol->id())}, {"iconClass", std::string(entry.iconClass)}}));
    }
    return ViewSubDataProtocol::InitData(list);
}

// A row carries only the id text, so the way back to the entry is by id; null means that this
// table does not have it.
template <std::size_t N>
const Entry* entryOf(const std::array<Entry, N>& table, std::string_view id) {
    for (const Entry& entry : table) {
        if (entry.protocol->id() == id) return &entry;
    }
    return nullptr;
}

// A bar of seats named prefix + 1 to prefix + seats; a bar that lacks one has no seats.
std::unique_ptr<ListComponet> barOf(const platform::Sprite* bar, std::string_view prefix, int seats, int page) {
    auto list = std::make_unique<ListComponet>();
    list->init(nullptr, nullptr, IRender::classOf<ItemMenuRender>(), {}, page, 1);
    // All the names are checked before any seat is taken, for example "menuVBar1" to "menuVBar5",
    // and a null bar leaves here too, before it would be dereferenced below. The caller gets a
    // list in every case and can use it without a null test.
    for (int n = 1; n <= seats; ++n) {
        if (!bar || !bar->getChildByName(std::string(prefix) + std::to_string(n))) return list;
    }
    list->getItems(1, seats, prefix, *bar);
    return list;
}

}  // namespace

MenuView::MenuView() {
    setView("menu.menuViewMc" + std::string(Global::DefaultLan));
    // Null when the skin is not a movie clip; toggle() then does nothing.
    frames_ = std::dynamic_pointer_cast<platform::MovieClip>(dis());
    if (frames_) frames_->gotoAndStop(1);
    if (auto button = dis<platform::Sprite>("menuBtn")) menuBtn_ = std::make_unique<TextButton>(std::move(button));

    // The bars are instances of their own, on the display list only while the menu is open; these
    // pointers keep them alive in between.
    windowBar_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(WINDOW_BAR_CLASS));
    sceneBar_ = std::dynamic_pointer_cast<platform::Sprite>(ObjectUtils::GetInstanceByClassName(SCENE_BAR_CLASS));
    windowList_ = barOf(windowBar_.get(), "menuHBar", static_cast<int>(WINDOWS.size()), WINDOW_PAGE);
    sceneList_ = barOf(sceneBar_.get(), "menuVBar", SCENE_PAGE, SCENE_PAGE);
    windowList_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MenuView::onWindowChosen);
    sceneList_->addEventListener(ListComponet::SELECTED_ITEM_CHANGE, this, &MenuView::onSceneChosen);

    listen(GameDefine::EVENT_UI_SHOW_UPDATA, &MenuView::showData);
}

MenuView::~MenuView() = default;

// The slot holds a shared_ptr and not the bare view, so that others can share ownership of the one
// menu.
const std::shared_ptr<MenuView>& MenuView::instance() {
    static platform::SingletonSlot<std::shared_ptr<MenuView>> slot;
    return slot.get([] { return std::make_unique<std::shared_ptr<MenuView>>(std::make_shared<MenuView>()); });
}

void MenuView::showData() {
    windowList_->setData(entriesOf(WINDOWS, nullptr));
    sceneList_->setData(entriesOf(SCENES, ViewController::viewIndex));
}

void MenuView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    if (menuBtn_ && target == menuBtn_->skin().get()) {
        toggle();
    } else if (target->name() == "spMc" && frames_) {
        frames_->gotoAndStop(1);
    }
}

void MenuView::toggle() {
    // A tap during the slide is dropped, so the bars cannot be taken away while they are still
    // moving in.
    if (sliding_ || !frames_) return;
    open_ = !open_;
    if (!open_) {
        frames_->gotoAndStop(1);
        ObjectUtils::removeSelf(windowBar_.get());
        ObjectUtils::removeSelf(sceneBar_.get());
        return;
    }
    showData();
    frames_->gotoAndStop(2);
    // Without both bars the menu still counts as open, but no slide starts, so the next tap can
    // close it.
    if (!windowBar_ || !sceneBar_) return;
    // Counted after the jump to frame 2: index 1 is just above the first child, or 0 if the frame
    // is empty. Both bars go in at the same index, so the window bar, added second, pushes the
    // scene bar up and lies beneath it.
    const int at = std::min(1, frames_->numChildren());
    frames_->addChildAt(sceneBar_, at);
    frames_->addChildAt(windowBar_, at);
    windowBar_->setX(WINDOW_BAR_FROM_X);
    windowBar_->setY(WINDOW_BAR_Y);
    sceneBar_->setX(SCENE_BAR_X);
    sceneBar_->setY(SCENE_BAR_FROM_Y);
    // Only the window bar's tween clears this. Both tweens start together and last 800 ms, so one
    // callback is enough.
    sliding_ = true;
    platform::TweenVars across;
    across.to = {{platform::TweenProperty::x(), WINDOW_BAR_X}};
    across.ease = platform::Ease::quadOut;
    // The tween can outlast the view, so the life token is tested before `this` is touched.
    across.onComplete = [alive = lifeToken(), this] {
        if (!alive.expired()) sliding_ = false;
    };
    platform::Tween::to(windowBar_, SLIDE_MS, std::move(across));
    platform::TweenVars up;
    // The scene bar moves up 567, from 700 to 133, while the window bar moves left 795, from 1000
    // to 205.
    up.to = {{platform::TweenProperty::y(), SCENE_BAR_Y}};
    up.ease = platform::Ease::quadOut;
    platform::Tween::to(sceneBar_, SLIDE_MS, std::move(up));
}

void MenuView::onWindowChosen() { choose(*windowList_); }

void MenuView::onSceneChosen() { choose(*sceneList_); }

void MenuView::choose(const ListComponet& bar) {
    const IRender* seat = bar.currSelectedItem();
    // An empty seat or a locked entry ends here, before anything is opened or redrawn.
    if (!seat || seat->data().isNull() || !FieldReader::isTruthy(seat->data().field("enabled"))) return;
    const std::string id = FieldReader::toText(seat->data().field("protocol"));
    if (const Entry* window = entryOf(WINDOWS, id)) {
        window->open();
    } else if (const Entry* scene = entryOf(SCENES, id)) {
        scene->open();
        PopWiewController::RemovAllWin();
    }
    // Opening a scene may have changed viewIndex, so the bars are filled again to leave out the
    // scene now shown.
    showData();
}

}  // namespace kestoria
