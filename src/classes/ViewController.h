#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace platform

namespace kestoria {

class BaseView;
class ChatView;
class DataLoadView;
class DialogView;
class GameMask;
class LoadDataView;
class UIShowProtocol;

// What the player sees: five layers stacked on the root container (first: the scene, second:
// the frame, third: the window, then the pop-up and the alert layers), the three view levels
// in them, and one opener per screen. The level rules:
//   level one := V   destroys the old frame, empties levels two and three, closes the pop-ups
//   level two := V   destroys the old scene, raises "show" (the city) or "hide", empties level
//                    three, closes the pop-ups
//   level three := V destroys the old window, centres V; the pop-ups stay
//   any level := none destroys that level's view and touches nothing else
// Closing the pop-ups is PopWiewController::RemovAllWin: untracked ones stay. A level set to the
// view it holds keeps it and only puts it back on top. The alert layer is never touched. The
// command controller's loading overlay while it reconnects is loaderDataView.
class ViewController final : public platform::Lifetime {
public:
    // The controller, made on first use over GameApp::RootCon (over a container of its own on no
    // screen while there is none).
    static ViewController& Instance();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;
    ~ViewController();

    // The kind of the scene at level two, a feature row; null until an opener sets it.
    static const UIShowProtocol* viewIndex;

    [[nodiscard]] const std::shared_ptr<BaseView>& levelFirstView() const { return levelFirstView_; }
    void setLevelFirstView(std::shared_ptr<BaseView> view);
    [[nodiscard]] const std::shared_ptr<BaseView>& levelSecondView() const { return levelSecondView_; }
    void setLevelSecondView(std::shared_ptr<BaseView> view);
    [[nodiscard]] const std::shared_ptr<BaseView>& levelThirdView() const { return levelThirdView_; }
    void setLevelThirdView(std::shared_ptr<BaseView> view);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& levelThirdLayer() const { return levelThirdLayer_; }

    // Centres the object's bounding box on the 960 x 640 stage, in whole pixels rounded up.
    static void setCenter(platform::DisplayObject& object);

    // The start screen at level one; `autoLogin` false opens it without its automatic login.
    void showLoginView(bool reLogin = false, bool autoLogin = true);
    void showCreate();
    // Keeps a head-up display that is already there, only putting it back on top.
    void showMain();
    // Takes the shown tooltip away; the battle record's fields 0-8, 11, 9, 10 and 12-24 go to the
    // new battle screen.
    void showFight(const platform::Value& record, bool first = false);
    // Keeps a city that is already there, only putting it back on top.
    void showMainCity();
    // Always a new map, given fields 0 to 8 of the list.
    void showConquest(const std::string& mapId, const platform::Value& fields);
    void showWorld();
    // The head-up display, then 202/4 [""], whose reply opens the first conquest map.
    void showLeader();
    // A new ranking, worship or feast window at level three; the tab is not used.
    void showRankView(int tab = 0);
    void showSacirficeView(int tab = 0);
    void showFeastView(int tab = 0);
    // A new window at level three, opened on the tab.
    void showHeroView(int tab = 0);
    void showArmyView(int tab = 0);
    void showMissionView(int tab = 1);
    void showStoreHoseView(int tab = 0);
    void showEnchantView(int tab = 0);
    void showGovernView(int tab = 0);
    void showMaidView(int tab = 0);
    void showGuildView(int tab = 0);
    // The system window on the tab; `url` is the address its support page opens.
    void showSystemView(int tab = 0, std::optional<std::string> url = std::nullopt);
    // A new team-battle screen at level one: a war's waiting room ("area" or "food") with
    // `waiting`, else the team battle's playback.
    void showFightTerm(bool waiting = false, const std::string& kind = "area");
    // A new gold-mine war map at level one.
    void showGoldWarView();
    // Scenes at level two, each setting viewIndex first. The world map is kept when it is
    // already there; the region and farm pages are kept too and shown with the new arguments.
    // showAreaCityView stores the region and page in SystermProxy; showAreaFoodView's kind 0 is
    // the farms, 1 the gold mines (any other kind leaves viewIndex as it is).
    void showWorldMap();
    void showAreaCityView(const std::string& areaId, std::int32_t blockId);
    void showAreaFoodView(std::int32_t kind = 0);

    // The server's failure text in the modal alert with one close button; closing it calls
    // `onClose`.
    static void showAlert1(std::string_view text, std::function<void()> onClose = {});
    static void showAlert2(std::string_view text) { showAlert1(text); }

    // Gives the object a text tooltip on the root container: 5 pixels below the pointer, held
    // within the 960 x 640 stage. removeToolTip takes it off again (an object without one is not
    // affected).
    void showToolTip(const std::shared_ptr<platform::DisplayObject>& object, std::string_view text);
    static void removeToolTip(const platform::DisplayObject* object);

    // The three levels set to none, then every other child of the first three layers removed.
    void removeAll();
    // The three levels set to none.
    void clearLayer();

    // Made on first read and kept.
    [[nodiscard]] const std::shared_ptr<LoadDataView>& loaderDataView();
    [[nodiscard]] const std::shared_ptr<GameMask>& gameMask();
    [[nodiscard]] const std::shared_ptr<DataLoadView>& dataLoadView();
    [[nodiscard]] const std::shared_ptr<ChatView>& chatView();
    // The talking-head box of the run, which the tutorial alone takes.
    [[nodiscard]] const std::shared_ptr<DialogView>& dialogView();

private:
    explicit ViewController(const std::shared_ptr<platform::DisplayObjectContainer>& root);

    // Destroys the level's old view, unless it is the new one, and stores the new one; true when
    // there is a view to place.
    static bool replace(std::shared_ptr<BaseView>& level, std::shared_ptr<BaseView> view);
    // A level set to the view it holds: the view only goes back on top of its layer (the levels
    // above and the pop-ups stay, no event is raised); true when that was the case.
    static bool keep(const std::shared_ptr<BaseView>& level, const std::shared_ptr<BaseView>& view,
                     platform::DisplayObjectContainer& layer);
    // The scene at level two when it is one of that class, put back on top; else a new one set.
    template <class Scene>
    Scene& keptScene();

    std::shared_ptr<platform::DisplayObjectContainer> root_;
    std::shared_ptr<platform::Sprite> levelFirstLayer_;
    std::shared_ptr<platform::Sprite> levelSecondLayer_;
    std::shared_ptr<platform::Sprite> levelThirdLayer_;
    std::shared_ptr<platform::Sprite> popLayer_;
    std::shared_ptr<platform::Sprite> alertLayer_;
    std::shared_ptr<BaseView> levelFirstView_;
    std::shared_ptr<BaseView> levelSecondView_;
    std::shared_ptr<BaseView> levelThirdView_;
    std::shared_ptr<LoadDataView> loaderDataView_;
    std::shared_ptr<GameMask> gameMask_;
    std::shared_ptr<DataLoadView> dataLoadView_;
    std::shared_ptr<ChatView> chatView_;
    std::shared_ptr<DialogView> dialogView_;
};

}  // namespace kestoria
