#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/controls/Carousel.h"
#include "platform/controls/DataProvider.h"
#include "platform/core/Value.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "support/ScriptField.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ExTabBar.h"
#include "views/store/PropItemListView.h"
#include "views/store/StoreBaseView.h"
#include "views/store/StoreGroupItemRender.h"
#include "views/store/WhseView.h"
#include "views/store/info/StorageGoodInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace storetest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptField;

// One row of the warehouse list (23 columns); the defaults make a stored, unbound level-1 item.
struct Item {
    std::string id;
    std::string rate = "7004,0001";
    int level = 1;
    bool temp = false;
    // ScriptField::nowCell(ms) for an expiry ms from now; the stand-in types a table's columns by
    // its first row, so the first row of a list with an expiry has one.
    Value overTime = 0;
    int bind = 0;
    std::string name = "Item " + id;
    bool piece = false;
    int held = 0;
    int needed = 0;
    bool enchant = false;
    int enchantClass = 0;
    int enchantValue = 0;
    int subValue = 0;

    [[nodiscard]] Value row() const {
        return Value::array({id, "6001," + id, name, rate, "7003,0001", "About " + id, "5", level, "7002,0001", 12,
                             "7002,0002", subValue, 150, piece, held, needed, temp, overTime, bind, 40, enchant,
                             enchantClass, enchantValue});
    }
};

// The fields of a warehouse list reply: the items, the storage size and the slot price.
inline std::vector<ScriptField> warehouse(const std::vector<Item>& items, Value size, int price = 50) {
    Value table = Value::array();
    for (const Item& i : items) table.push(i.row());
    return {true, "", static_cast<int>(items.size()), size, price, table};
}

// n stored level-1 items "1" .. "n" of one rarity.
inline std::vector<Item> items(int n) {
    std::vector<Item> out;
    for (int i = 1; i <= n; ++i) out.push_back(Item{std::to_string(i)});
    return out;
}

// The whole app entered into the game with the item features unlocked, against a game server
// that answers the login and the entry; each test adds the item answers it needs.
class StoreTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        return testsupport::LoginScenario::entered(
            {"3002,0300", "3002,0301", "3002,0302", "3002,0303", "3002,0304", "3002,0305"});
    }

    void open(int tab) {
        app().viewController().showStoreHoseView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::StoreBaseView> window() const {
        return std::dynamic_pointer_cast<kestoria::StoreBaseView>(app().viewController().levelThirdView());
    }
    template <class View>
    [[nodiscard]] std::shared_ptr<View> tab() const {
        return std::dynamic_pointer_cast<View>(window()->currentView());
    }
    void showTab(int index) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(index)]);
        pump();
    }

    // The item card on the right of a tab (warehouse, enhance and dispatch), in stage coordinates.
    [[nodiscard]] static platform::Rectangle card(const kestoria::BaseView& tab) {
        const auto from = tab.localToGlobal({440, 50});
        const auto to = tab.localToGlobal({780, 610});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
    void tap(const kestoria::TextButton& button) {
        ui.tap(*button.skin());
        pump();
    }
    // The alert's Yes (or OK) and No buttons.
    void answer(bool yes) {
        const auto& alert = kestoria::AlertController::Instance();
        tap(yes ? *alert->okButton() : *alert->noButton());
    }
    // The close button of an alert that has one.
    void dismiss() { tap(*kestoria::AlertController::Instance()->closeButton()); }

    // The warehouse grid's records in their order: an item by its id, a slot by its marker.
    [[nodiscard]] std::vector<std::string> cells(const kestoria::WhseView& whse) const {
        std::vector<std::string> out;
        const auto carousel = ui.get<platform::Carousel>(*whse.list(), "carousel");
        for (const auto& page : carousel->dataProvider()->items()) {
            for (const auto& cell : *page.record<kestoria::StoreGroupItemRender::Page>()) {
                const auto r = cell.record<kestoria::StorageGoodInfo>();
                out.push_back(r->equipID.empty() ? r->equipNmuber : r->equipID);
            }
        }
        return out;
    }
    [[nodiscard]] std::shared_ptr<platform::TileList> page(const kestoria::WhseView& whse, int p) const {
        const auto carousel = ui.get<platform::Carousel>(*whse.list(), "carousel");
        return std::dynamic_pointer_cast<kestoria::StoreGroupItemRender>(carousel->cellAt(p))->list();
    }
    // A tap on cell `index` of the warehouse's first page.
    void pick(const kestoria::WhseView& whse, int index) {
        ui.tap(*page(whse, 0)->cellAt(index));
        pump();
    }
};

}  // namespace storetest
