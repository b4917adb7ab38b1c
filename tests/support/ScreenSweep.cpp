/*
 * Opens the game's screens one by one, hands each page to a visitor and returns the registered
 * class names that no page accounted for. openings() is the table of how to open and close each
 * screen; sweep() walks it through show(), takeDown() and backToCity(), so that each entry starts
 * from the head-up display and the city. show() breaks a window into its pages, by tab where it
 * has tabs. The entries tap buttons and rows that the demo scenario provides, and sweep() does not
 * load it: enterDemo() does.
 */
#include "support/ScreenSweep.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/PopWiewController.h"
#include "classes/ViewController.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/controls/TabButton.h"
#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "support/ScenarioFile.h"
#include "support/ScriptPacket.h"
#include "views/base/BaseScreenView.h"
#include "views/base/BaseView.h"
#include "views/chat/ChatView.h"
#include "views/component/IconButton.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/ListComponet.h"
#include "views/component/list/PageTileList.h"
#include "views/conquest/ConquestItemScreen.h"
#include "views/conquest/ConquestView.h"
#include "views/create/CreateStep1.h"
#include "views/create/CreateView.h"
#include "views/fight/FightChain.h"
#include "views/leader/LeaderControl.h"
#include "views/leader/LeaderStep.h"
#include "views/leader/LeaderView.h"
#include "views/login/LogoutView.h"
#include "views/loader/DataLoadView.h"
#include "views/loader/LoadDataView.h"
#include "views/maid/MaidAutoTask.h"
#include "views/maid/MaidBaseView.h"
#include "views/maid/info/MaidTaskItemRender.h"
#include "views/maid/info/MaidTaskSelectedView.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailListView.h"
#include "views/main/AfficheView.h"
#include "views/main/MainCity.h"
#include "views/main/MainView.h"
#include "views/main/UpgradeView.h"
#include "views/dialog/DialogView.h"
#include "views/enchant/EnchantListTab.h"
#include "views/mask/GameMask.h"
#include "views/menu/MenuView.h"
#include "views/store/StoreListView.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace testsupport {

namespace {

using kestoria::BaseView;
using kestoria::ViewController;

ViewController& views() { return ViewController::Instance(); }

// Gives lambdas that deal with different view classes one return type, which a conditional
// expression or a lambda with two returns needs.
template <class View>
std::shared_ptr<BaseView> base(const std::shared_ptr<View>& view) {
    return std::static_pointer_cast<BaseView>(view);
}

std::shared_ptr<BaseView> currentPopUp() { return kestoria::PopWiewController::Instance().currView(); }

// The topmost child of the root container of that class, the way an overlay stands on it.
template <class View>
std::shared_ptr<BaseView> onRoot() {
    const auto& root = kestoria::GameApp::RootCon;
    // Without a root container the count starts at -1, so the loop is skipped and the result is
    // null, which sweep() reports as a screen that did not open.
    for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i) {
        if (auto view = std::dynamic_pointer_cast<View>(root->getChildAt(i))) return view;
    }
    return nullptr;
}

}  // namespace

// A negative tabIndex marks a window visited as a whole, named by its screen alone. Otherwise the
// text reads like MailBaseView, tab 0 "list", with the page's class in brackets.
std::string SweptScreen::describe() const {
    if (tabIndex < 0) return screen;
    return screen + ", tab " + std::to_string(tabIndex) + " \"" + tab + "\" (" + page + ")";
}

// load() brings in the rule blocks of demo.d as well, so the answers for the single screens are
// there too.
void ScreenSweep::enterDemo() { enter(ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json")); }

// Pumps after the tap because callers read the views on the very next line.
void ScreenSweep::tap(const platform::DisplayObject& object) {
    ui.tap(object);
    pump();
}

void ScreenSweep::backToCity() {
    // A cast of an empty level gives null too, so this covers both a level that was cleared and
    // one that holds another screen. Views already in place are left as they are. The main view is
    // restored before the city.
    if (!dynamic_cast<kestoria::MainView*>(views().levelFirstView().get())) views().showMain();
    if (!dynamic_cast<kestoria::MainCity*>(views().levelSecondView().get())) views().showMainCity();
    pump();
}

// Builds functions only; no screen opens until sweep() calls one of them.
std::vector<ScreenSweep::Opening> ScreenSweep::openings() {
    const auto hud = [] { return views().levelFirstView(); };
    // Looked up at each call, not stored, because the screens at level one and two replace these
    // views during the run.
    const auto city = [] { return std::dynamic_pointer_cast<kestoria::MainCity>(views().levelSecondView()); };
    // A tap on a child of the head-up display that opens a window at level three.
    const auto fromHud = [this, hud](const char* child) {
        // Captures hud and child by value: this function runs after openings() has returned, when
        // references to its locals would be dead.
        return [this, hud, child] {
            tap(*hud()->dis(child));
            return views().levelThirdView();
        };
    };
    const auto third = [](void (ViewController::*show)(int), int tab) {
        // Turns a show method and its argument into an opening:
        // third(&ViewController::showMissionView, 1) calls showMissionView(1) and returns what
        // then stands at level three.
        return [show, tab] {
            (views().*show)(tab);
            return views().levelThirdView();
        };
    };
    // The demo's first conquest chapter, as the menu's Conquest entry asks for it, and the card
    // of one of its NPCs.
    const auto conquestCard = [this](const char* npc) {
        app().commandController().SendCommand(202, 4, platform::Value::array({""}));
        // The map comes with the server's answer, so the pump has to run before level two is read.
        pump();
        auto* map = dynamic_cast<kestoria::ConquestView*>(views().levelSecondView().get());
        // Names the cause, where a null map would only crash at the tap below.
        if (!map) throw std::runtime_error("the demo's conquest map did not open");
        tap(*map->map()->getChildByName(npc));
        return map->pannel();
    };
    // For views that their owner keeps: they are hidden, and no level is cleared.
    const auto closeOwn = [](BaseView& view) { view.hide(); };
    // A tap on the first row of the enchanting tab's item grid.
    const auto pickFirstRow = [this](BaseView& page) {
        // show() calls this for each page of the enchanting window. Pages of another class and
        // empty lists are left alone.
        auto* tab = dynamic_cast<kestoria::EnchantListTab*>(&page);
        const auto tiles = tab ? std::dynamic_pointer_cast<kestoria::PageTileList>(ui.find(*tab->list(), "list")) : nullptr;
        if (tiles && tiles->length() > 0) tap(*tiles->cellAt(0));
    };
    // Does nothing, yet is not the same as an empty close: takeDown() finds a function here and so
    // skips its default, which would clear the level.
    const auto keep = [](BaseView&) {};
    // The lesson put these overlays up, so it is ended as a whole instead of hiding one view of
    // it.
    const auto endLesson = [](BaseView&) { kestoria::GameApp::Instance()->leader()->destroyMode(); };

    // Each row gives the class name, the place, how to open, how to close and what to do on each
    // tab. A close left out, or given as {}, means the default for the place. Rows are visited in
    // this order.
    return {
        // Shown for the whole run on the head-up display and the city: visited where they stand.
        {"MainView", Place::First, hud, keep},
        {"MainCity", Place::Second, [] { return views().levelSecondView(); }, keep},
        {"MenuView", Place::Overlay, [] { return base(kestoria::MenuView::instance()); }, keep},
        {"ChatView", Place::Overlay, [] { return base(kestoria::ChatView::instance()); }, keep},
        {"AfficheView", Place::Overlay,
[] { return base(kestoria::AfficheView::instance()); }, keep},
        // Windows at level three.
        {"HeroBaseView", Place::Third, third(&ViewController::showHeroView, 0)},
        {"ArmyBaseView", Place::Third, third(&ViewController::showArmyView, 0)},
        {"MissonBasicView", Place::Third, third(&ViewController::showMissionView, 1)},
        {"StoreBaseView", Place::Third, third(&ViewController::showStoreHoseView, 0)},
        {"EnchantBaseView", Place::Third, third(&ViewController::showEnchantView, 0), {}, pickFirstRow},
        {"GovernBaseView", Place::Third, third(&ViewController::showGovernView, 0)},
        {"MaidBaseView", Place::Third, third(&ViewController::showMaidView, 0)},
        {"GuildBaseView", Place::Third, third(&ViewController::showGuildView, 0)},
        {"SystemView", Place::Third,
         [] {
             views().showSystemView(0);
             return views().levelThirdView();
         }},
        {"RankBaseView", Place::Third, fromHud("rankIcon1")},
        {"WorshipView", Place::Third, fromHud("worshipIcon1")},
        {"FeastBaseView", Place::Third, fromHud("feastIcon1")},
        {"FeastPrepareView", Place::Third,
         [this] {
             app().dispatchEvent(platform::Event(kestoria::GameDefine::EVENT_NEW_PREPARE_FEAST_VIEW));
             // There is no tap to pump for this entry, so it pumps itself before reading level
             // three.
             pump();
             return views().levelThirdView();
         }},
        {"CdListView", Place::Third, fromHud("cdBtn")},
        {"RechargeBaseView", Place::Third, fromHud("topUpBtn")},
        {"MailBaseView", Place::Third, fromHud("emailBtn")},
        {"AnnouncementView", Place::Third,
         [this, city] {
             tap(*city()->dis("B27"));
             return views().levelThirdView();
         }},
        // The city's building pop-up, kept by the city and closed by its own button.
        {"UpgradeView", Place::PopUp,
         [this, city] {
             tap(*city()->dis("B6"));
             return base(city()->upgrade());
         },
         closeOwn},
        // Scenes at level two.
        {"WorldMapView", Place::Second,
         [] {
             views().showWorldMap();
             return views().levelSecondView();
         }},
        {"AreaCityView", Place::Second,
         [] {
             views().showAreaCityView("2003,0004", 1);
             return views().levelSecondView();
         }},
        {"AreaFoodView", Place::Second,
         [] {
             views().showAreaFoodView(0);
             return views().levelSecondView();
         }},
        // Pop-ups of the screens that show them.
        {"NPCFightInfo", Place::PopUp,
         [this, conquestCard] {
             // Opens the map afresh, as the next entry does too: backToCity() has put the city
             // back at level two in between.
             tap(*conquestCard("N_5101_0001")->gongLueBtn()->skin());
             return currentPopUp();
         }},
        {"TermView", Place::PopUp,
         [this, conquestCard] {
             tap(*conquestCard("N_5102_0001")->dis("takeBtn"));
             return currentPopUp();
         }},
        {"ChooseEventSreen", Place::PopUp,
         [this] {
             views().showMaidView(1);
             pump();
             const auto window = std::dynamic_pointer_cast<kestoria::MaidBaseView>(views().levelThirdView());
             const auto list = std::dynamic_pointer_cast<kestoria::MaidAutoTask>(window->currentView())->list();
             // Takes the last row, so the demo must give this page at least one; with none the
             // index would be -1.
             const auto slot = std::dynamic_pointer_cast<kestoria::MaidTaskItemRender>(list->cellAt(list->length() - 1));
             tap(*slot->addBtn()->skin());
             tap(*slot->grid()->buttons()->seats().at(0)->skin());
             return currentPopUp();
         }},
        // The tutorial's overlay with its talking head, as the server names the first mode.
        {"LeaderView", Place::Overlay,
         [this] {
             // Plays the server's part: the packet is pushed without a request, and the pump lets
             // the client handle it before the overlay is looked for.
             game().push(ScriptPacket(200, 9, {101, ""}));
             pump();
             return onRoot<kestoria::LeaderView>();
         },
         endLesson},
        {"DialogView", Place::Overlay,
         [this] {
             // The tutorial's dialog step: its overlay, then the talking head on it.
             app().leader()->leaderView()->show();
             app().leader()->showDialog(kestoria::LeaderStep::STEP_0, [] {});
             pump();
             const auto& box = views().dialogView();
             // The box exists whether or not it is shown, so only one that is on the stage counts
             // as open. Otherwise null makes sweep() report it.
             return box->stage() ? base(box) : std::shared_ptr<BaseView>();
         },
         endLesson},
        // The overlays that their owners show and hide.
        {"GameMask", Place::Overlay,
         [] {
             views().gameMask()->show();
             return base(views().gameMask());
         },
         closeOwn},
        {"DataLoadView", Place::Overlay,
         [] {
             views().dataLoadView()->show();
             return base(views().dataLoadView());
         },
         closeOwn},
        {"LoadDataView", Place::Overlay,
         [] {
             views().loaderDataView()->show("Loading");
             return base(views().loaderDataView());
         },
         closeOwn},
        // Screens at level one, which take the head-up display and the city away.
        {"LoginMainView", Place::First,
         [] {
             views().showLoginView(false, false);
             return views().levelFirstView();
         }},
        {"CreateView", Place::First,
         [] {
             views().showCreate();
             return views().levelFirstView();
         }},
        {"LogoutView", Place::First,
         [this] {
             views().showCreate();
             // Three steps build on each other here: the creation screen has to stand before its
             // step's button can be tapped, and the tap has to be handled before the form can be
             // found.
             pump();
             const auto create = std::dynamic_pointer_cast<kestoria::CreateView>(views().levelFirstView());
             tap(*create->step()->dis("loginBtn"));
             // The account form stands beside the creation step, in the screen that holds it.
             for (int i = create->numChildren() - 1; i >= 0; --i) {
                 if (auto form = std::dynamic_pointer_cast<kestoria::LogoutView>(create->getChildAt(i))) return base(form);
             }
             return std::shared_ptr<BaseView>();
         }},
        {"FightNormal", Place::First,
         [this] {
             kestoria::FightChain::instance().watch("7", [] {});
             pump();
             advance(1800);
             return views().levelFirstView();
         }},
        {"FightTerm", Place::First,
         [] {
             views().showFightTerm(true, "area");
             return views().levelFirstView();
         }},
        {"SliverWarView", Place::First,
         [] {
             views().showGoldWarView();
             return views().levelFirstView();
         }},
    };
}

// Throws at the first screen that does not open, so a returned list means the whole table was
// visited. The list holds registered names only, in the registry's order.
ScreenSweep::Lines ScreenSweep::sweep(const Visitor& visit) {
    visited_ = 0;
    std::vector<std::string> shown;
    for (const Opening& opening : openings()) {
        // Needs this-> because the loop variable hides the method of the same name.
        this->opening(opening.screen);
        const auto window = opening.open();
        // Many openings return without pumping, so this lets the window settle before it is
        // visited.
        pump();
        if (!window) throw std::runtime_error(opening.screen + " did not open");
        show(opening, window, visit, shown);
        takeDown(opening, *window);
        backToCity();
        // Runs once the city is back. The local window still holds the view at this point, so it
        // has been taken down but not yet freed.
        takenDown(opening.screen);
    }
    // show() may list a name twice, as for a window without tabs; the set evens that out.
    std::set<std::string> seen(shown.begin(), shown.end());
    Lines missed;
    for (const auto& name : platform::ClassRegistry::names()) {
        if (!seen.count(name)) missed.push_back(name);
    }
    return missed;
}

// Tries three forms in turn: a window with a tab bar, the mail window, and anything else as a
// single page. A tabbed window with no usable tab falls through and is visited as a whole.
void ScreenSweep::show(const Opening& opening, const std::shared_ptr<BaseView>& window, const Visitor& visit,
                       std::vector<std::string>& shown) {
    const auto visitPage = [&](const std::string& tab, int index, const std::shared_ptr<BaseView>& page) {
        // A page that is null is still visited, with an empty class name. The last field is true
        // for windows at level three and for pop-ups, false for scenes and overlays.
        SweptScreen screen{opening.screen, tab, index, page ? platform::ClassRegistry::nameOf(*page) : "", window, page,
                           opening.place == Place::Third || opening.place == Place::PopUp};
        // A window visited whole is its own page, so it goes by the name in the table and not the
        // one from the registry.
        if (index < 0) screen.page = opening.screen;
        shown.push_back(screen.page);
        ++visited_;
        visit(screen);
    };
    // The window's own class counts as shown even when only its tabs are visited.
    shown.push_back(opening.screen);
    if (auto* tabbed = dynamic_cast<kestoria::BaseScreenView*>(window.get())) {
        const auto tabs = tabbed->tabBar()->tabs();
        int shownTabs = 0;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            // Skipped tabs keep their number: with the second of three hidden, the pages are
            // reported as 0 and 2.
            if (!tabs[i]->enabled() || !tabs[i]->visible()) continue;
            // Kept to see when the tab has really changed the page: the loop below waits in steps
            // of 100 ms, at most 2000, and then goes on with whatever stands there. The first tab
            // is not waited for, since the window may have opened on it and the page would never
            // change.
            const auto before = tabbed->currentView();
            tap(*tabs[i]);
            // A page may hold the window a moment before it lets the next one in.
            for (int ms = 0; ms < 2000 && shownTabs > 0 && tabbed->currentView() == before; ms += 100) advance(100);
            // Runs before the visit, so the visitor sees the page with its row picked.
            if (opening.onTab && tabbed->currentView()) opening.onTab(*tabbed->currentView());
            visitPage(tabs[i]->label(), static_cast<int>(i), tabbed->currentView());
            ++shownTabs;
        }
        if (shownTabs > 0) return;
    }
    if (auto* mail = dynamic_cast<kestoria::MailBaseView*>(window.get())) {
        // The list, then a mail opened from its first row, then the new mail's form.
        visitPage("list", 0, mail->currentView());
        const auto tiles = ui.get<kestoria::PageTileList>(*mail->mailListView()->grid(), "list");
        // With an empty list there is no mail to open: "look" is left out, and "send" keeps its
        // index 2.
        if (tiles->length() > 0) {
            tap(*tiles->cellAt(0));
            visitPage("look", 1, mail->currentView());
        }
        // The button for a new mail is on the list, so the list must be back before it is tapped.
        mail->showView(kestoria::MailBaseView::LIST_VIEW);
        pump();
        tap(*mail->mailListView()->dis("newMailBtn"));
        visitPage("send", 2, mail->currentView());
        return;
    }
    // The start screen and the character creation show their creation step inside them.
    if (dynamic_cast<kestoria::CreateView*>(window.get())) shown.push_back("CreateStep1");
    visitPage("", -1, window);
}

// A close of the entry's own wins over the default for its place. Clearing a level leaves it
// empty, which is what makes backToCity() show the main view or the city again.
void ScreenSweep::takeDown(const Opening& opening, BaseView& window) {
    if (opening.close) {
        opening.close(window);
    } else {
        switch (opening.place) {
            case Place::First: views().setLevelFirstView(nullptr); break;
            case Place::Second: views().setLevelSecondView(nullptr); break;
            case Place::Third: views().setLevelThirdView(nullptr); break;
            case Place::PopUp: kestoria::PopWiewController::RemovAllWin(); break;
            case Place::Overlay: window.hide(); break;
        }
    }
    // Lets the take-down finish before backToCity() looks at the levels.
    pump();
}

}  // namespace testsupport
