/*
 * Shared ground for the world map tests: it builds the server's world-state replies, enters the
 * game with a known player and finds and taps things on the map. A test first fills a Scenario
 * with world() and its own rules, passes it to enter(), and then calls open(), after which map()
 * and the helpers built on it can be used. Expected requests are compared as text through
 * fields().
 */
#pragma once

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "platform/core/Value.h"
#include "platform/filters/ColorMatrixFilter.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScenarioFile.h"
#include "utils/CodeName.h"
#include "views/component/IconGroup.h"
#include "views/component/IconSeat.h"
#include "views/component/TextButton.h"
#include "views/worldmap/WorldMapView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace worldmaptest {

using platform::Value;
using testsupport::Scenario;

// A world-state city row with plain figures; every action open unless a test says otherwise.
struct CityRow {
    // The order of the members matters: tests fill rows by position, as in {"2003,0001", 0, 3} for
    // id, faction and state, and name stands last so that it can be left out.
    std::string id;
    // 0 to 2 have a name and a tint; tests use values such as 7 or 9 for a city of no known
    // faction.
    int faction = 0;
    // State 1 centres the map on the city, 1, 2 and 4 each bring an icon, 3 brings none and 5
    // hides the city.
    int state = 3;
    bool enter = true;
    bool migrate = true;
    bool invest = true;
    bool rwar = true;
    std::string name = "Ashford";

    [[nodiscard]] Value value() const {
        // The reply is read by position. The four action flags are not adjacent: a 0 stands
        // between migrate and invest, and state follows rwar.
        return Value::array({id, name, faction, 0, 4200, "Farmland", 34, 105, 0, 40, 12, enter, migrate, 0, invest,
                             rwar, state, 120});
    }
};

// The whole app entered into the game, the player's home region "2003,0004" page 3 and 500
// silver, against a game server that answers the test's rules and then the demo's world rules.
class WorldMapTest : public testsupport::AppFixture {
protected:
    static constexpr const char* HOME = "2003,0004";

    static Scenario scenario() { return testsupport::LoginScenario::entered(); }
    // The world-state reply 202/1 with these cities and sites, answered once.
    static void world(Scenario& s, const std::vector<CityRow>& citys, const Value& sites = Value::array()) {
        Value rows = Value::array();
        for (const CityRow& city : citys) rows.push(city.value());
        // Limited to one answer so that several world() calls queue up: the first request gets the
        // first reply, the next request the second.
        s.game.on(202, 1).times(1).send(202, 1, {true, "", rows, sites, false});
    }
    void enter(Scenario s) {
        // Appended last, so the test's own rules are matched ahead of the demo's.
        testsupport::ScenarioFile::appendDemoBlock(s, "world");
        // The qualifier is needed: this method hides the inherited one, and a plain enter() would
        // call itself.
        AppFixture::enter(std::move(s));
        auto& player = app().modelLocator().playerProxy();
        // Written after the entry, so that the login's own player data cannot replace these
        // values.
        player.AreaId = HOME;
        player.blockId = 3;
        player.Coin = 500;
    }
    void open() {
        app().viewController().showWorldMap();
        pump();
    }
    // Null while another scene is on the second level. The helpers below dereference it, so the
    // map must be open before they are used.
    [[nodiscard]] kestoria::WorldMapView* map() const {
        return dynamic_cast<kestoria::WorldMapView*>(app().viewController().levelSecondView().get());
    }
    [[nodiscard]] platform::DisplayObject& child(std::string_view prefix, const std::string& id) const {
        return *map()->dis(kestoria::CodeName::of(prefix, id));
    }
    [[nodiscard]] platform::DisplayObject& city(const std::string& id) const { return child("C_", id); }
    [[nodiscard]] platform::DisplayObject& site(const std::string& id) const { return child("F_", id); }
    // The colour matrix on a region overlay.
    [[nodiscard]] std::optional<platform::ColorMatrixFilter::Values> tintOf(const std::string& id) const {
        const auto& filters = child("B_", id).filters();
        // Anything but exactly one colour matrix gives no value, so a comparison with an expected
        // tint fails instead of reading a wrong filter.
        if (filters.size() != 1) return std::nullopt;
        const auto* matrix = dynamic_cast<const platform::ColorMatrixFilter*>(filters[0].get());
        return matrix ? std::optional(matrix->matrix) : std::nullopt;
    }
    [[nodiscard]] std::string textIn(const platform::DisplayObject& clip, std::string_view name) const {
        return ui.textOf(*ui.get(clip, name));
    }
    // Drags the map so that the object stands at the middle of the stage, then taps it.
    void tapOnMap(const platform::DisplayObject& object) {
        // (480, 320) is the middle of the stage. An object at (1500, 200) sized 100 x 60 puts the
        // map at (480 - 1500 - 50, 320 - 200 - 30) = (-1070, 90). The position is set directly,
        // without the view's clamping, and object must be a direct child of the map.
        map()->setX(480 - object.x() - object.width() / 2);
        map()->setY(320 - object.y() - object.height() / 2);
        ui.tap(object);
        pump();
    }
    void tapChild(const kestoria::BaseView& view, std::string_view name) {
        ui.tap(*view.dis(name));
        pump();
    }
    [[nodiscard]] static std::vector<const kestoria::TextButton*> buttonsOf(const kestoria::IconGroup& group) {
        std::vector<const kestoria::TextButton*> buttons;
        for (const auto& item : group.items()) {
            // A widget of another kind leaves a null in its place, so positions still match the
            // group's.
            buttons.push_back(dynamic_cast<const kestoria::TextButton*>(item.widget.get()));
        }
        return buttons;
    }
    void tapButton(const kestoria::IconGroup& group, std::string_view name) {
        for (const auto& item : group.items()) {
            if (item.object->name() == name) {
                // Disabled buttons are tapped as well, which lets tests show that nothing happens.
                // The loop ends here because the tap may close the pop-up that owns the group.
                ui.tap(*item.object);
                pump();
                return;
            }
        }
        FAIL() << name;
    }
    [[nodiscard]] static std::string fields(const Value& list) { return list.toString(); }
};

}  // namespace worldmaptest
