/*
 * Shared fixture for the enchant window's tests: it scripts a server, logs in, opens the window
 * and drives it by taps. Pieces become rows through row(), enchantList() wraps the rows in a list
 * reply, and enter() registers one such reply for each tab. A test calls enter() and then open()
 * before it asks for window() or tab(), which read the view on screen. The tap helpers pump before
 * they return, so scripted replies have been handled by then.
 */
#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/controls/DataProvider.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
#include "support/ScriptField.h"
#include "support/ScriptPacket.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/component/list/PageTileList.h"
#include "views/enchant/EnchantBaseView.h"
#include "views/enchant/EnchantItemInfo.h"
#include "views/enchant/EnchantListTab.h"
#include "views/store/StoreListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace enchanttest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;

// One row of the enchant list (18 columns); the defaults make a plain, unbound level-1 piece.
struct Piece {
    // Tests fill Piece by position, as in Piece{"b", "7004,0005", 0, 1, true} for a bound one, so
    // a new field belongs at the end. The id also makes the number and the name: "b" gives
    // "6001,b" and "Piece b".
    std::string id;
    std::string rate = "7004,0005";
    int value = 0;
    int level = 1;
    bool bound = false;
    bool full = false;
    bool shard = false;
    int held = 0;

    // The order must match what EnchantItemInfo::fromEnchantRow reads: counted from 1, value is
    // column 11, shard 12, level 14, bound 15, full 16 and held 17.
    [[nodiscard]] Value row() const {
        return Value::array({id, "6001," + id, "Piece " + id, rate, "7003,0001", "7002,0001", 10, "7002,0002", 0,
                             "Strength", value, shard, "5", level, bound, full, held, 10});
    }
};

// The fields of an enchant list: beryls held, VIP offered, ruby option offered, the pieces.
inline std::vector<ScriptField> enchantList(const std::vector<Piece>& pieces, bool vip = true, bool ruby = true) {
    Value table = Value::array();
    for (const Piece& p : pieces) table.push(p.row());
    return {true, "", 260, vip, ruby, table};
}

// The app entered into the game with both enchant tabs unlocked; each test gives the lists.
class EnchantTest : public testsupport::AppFixture {
protected:
    void enter(const std::vector<Piece>& enchant, const std::vector<Piece>& reverse) {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24)
            .send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0})
            .send(200, 7, {Value::array({Value::array({"3002,1001"}), Value::array({"3002,1002"})})});
        s.game.on(100, 1).send(100, 1, {ScriptField::now()});
        // Both tabs ask with 207/21 and differ in the first field, 0 for the enchant list and 1
        // for the reverse list. A later reload gets the same reply, so a test that needs changed
        // pieces pushes its own list.
        s.game.on(207, 21).when(0, 0).send(207, 21, enchantList(enchant));
        s.game.on(207, 21).when(0, 1).send(207, 21, enchantList(reverse));
        // Nothing here answers 207/22 or 207/24: tests push those replies by hand and can look at
        // the buttons while a request is still open.
        for (std::uint16_t op : {3, 5}) s.game.on(207, op).send(207, op, {true, ""});
        s.game.on(207, 23).send(207, 23, {true, "", 5});
        start(std::move(s));
        app().login(server(), "demo", "0cc175b9c0f1b6a831c399e269772661");
        pump();
        // The start's boxes close before the window opens.
        advance(10000);
        // Drops the login traffic, so sent() and requests() start with what the window itself asks
        // for.
        clear();
    }
    void open(int tab) {
        app().viewController().showEnchantView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::EnchantBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::EnchantBaseView>(app().viewController().levelThirdView());
    }
    template <class View>
    [[nodiscard]] std::shared_ptr<View> tab() const {
        return std::dynamic_pointer_cast<View>(window()->currentView());
    }
    void showTab(int index) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(index)]);
        pump();
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
    void tap(const kestoria::TextButton& button) {
        ui.tap(*button.skin());
        pump();
    }
    void tapOn(const platform::DisplayObject& object) {
        ui.tap(object);
        pump();
    }
    void answer(bool yes) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(yes ? *alert->okButton() : *alert->noButton());
    }
    void pick(const kestoria::EnchantListTab& view, int index) {
        // index counts cells in the order shown, which can differ from the order the pieces were
        // given in; ids() tells that order.
        ui.tap(*ui.get<kestoria::PageTileList>(*view.list(), "list")->cellAt(index));
        pump();
    }
    [[nodiscard]] std::vector<std::string> ids(const kestoria::EnchantListTab& view) const {
        std::vector<std::string> out;
        for (const auto& r : ui.get<kestoria::PageTileList>(*view.list(), "list")->dataProvider()->items()) {
            out.push_back(r.record<kestoria::EnchantItemInfo>()->equipID);
        }
        return out;
    }
};

}  // namespace enchanttest
