#pragma once

#include "platform/controls/DataProvider.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "views/component/list/ExpansionList.h"
#include "views/component/list/PageTileList.h"
#include "views/govern/GovernTest.h"
#include "views/govern/SmeltingListInfoPannel.h"
#include "views/govern/SmeltingView.h"
#include "views/govern/TeamListScreenView.h"
#include "views/store/StoreListView.h"
#include "views/tip/SimpleAlertTip.h"

#include <string>
#include <vector>

namespace governtest {

// An ore row: its code, description, required level and the two base rates.
inline Value ore(int n, int level, Value baseSuccess = 50, Value baseCritical = 10,
                 const std::string& description = "An ore.") {
    return Value::array({"4101,000" + std::to_string(n), "", description, level, "10 gold", "30 gold", baseSuccess,
                         baseCritical});
}

// A member row: id, name, level, success and critical bonus.
inline Value member(const std::string& id, const std::string& name, int level, Value success = 0, Value critical = 0) {
    return Value::array({id, name, level, success, critical});
}

// The smelting record: the smelter's bonuses, whether a chance may be bought, the ores and the
// smelting level; level 3 (next 4), chances 2/5 at 20 rubies, skill changes at 50, three skills
// and two faces.
struct SmeltingRecord {
    Value successBonus = 10;
    Value criticalBonus = 5;
    bool mayBuy = true;
    Value ores = Value::array({ore(1, 3), ore(2, 5), ore(3, 8)});
    Value level = 5;

    [[nodiscard]] std::vector<ScriptField> fields() const {
        return {true, "", 4, 3, successBonus, criticalBonus, "120 gold", 2, 5, mayBuy, 20, "", 50,
                Value::array({Value::array({"6101,0001", "Quick Hands"}), Value::array({"6101,0002", "Keen Eye"}),
                              Value::array({"6101,0003", "Steady Fire"})}),
                ores, Value::array({Value::array({"7101,0001"}), Value::array({"7101,0002"})}), level};
    }
};

inline std::vector<ScriptField> members(Value rows) { return {true, "", rows}; }

// The cooldown message: smelting ends `ms` from now, still admitting work when `isAdd`.
inline std::vector<ScriptField> smeltingCooldown(double ms, bool isAdd = true) {
    const Value now = ScriptField::nowCell();
    return {true, "", now, true, true, now, true, now, true, 1, 2, now, true,
            Value::array({Value::array({true, 0.0, true})}), "6001,0003", ScriptField::now(ms), isAdd};
}

// The app in the city with the smelting tab open against a server answering the record, the
// partners and the cooldowns; `extra` adds rules before those.
class SmeltingTest : public GovernTest {
protected:
    std::shared_ptr<kestoria::SmeltingView> openWith(const SmeltingRecord& record = {},
                                                     Value partners = Value::array({member("m1", "Ann", 4, 5, 2),
                                                                                    member("m2", "Bram", 8, 10, 5)}),
                                                     Scenario s = scenario()) {
        s.game.on(305, 21).send(305, 21, record.fields());
        s.game.on(305, 22).send(305, 22, members(std::move(partners)));
        s.game.on(200, 6).send(200, 6, smeltingCooldown(0));
        enter(std::move(s));
        open(4);
        return tab<kestoria::SmeltingView>();
    }

    [[nodiscard]] std::shared_ptr<kestoria::PageTileList> oreGrid(const kestoria::SmeltingView& view) const {
        return ui.get<kestoria::PageTileList>(*view.listInfoPannel()->grid(), "list");
    }
    // The codes of the ores the grid lists, in order.
    [[nodiscard]] std::vector<std::string> listedOres(const kestoria::SmeltingView& view) const {
        std::vector<std::string> codes;
        const auto& items = oreGrid(view)->dataProvider()->items();
        for (const auto& item : items) codes.push_back(item.value()[0].toString());
        return codes;
    }
    void pickOre(const kestoria::SmeltingView& view, int cell) {
        ui.tap(*oreGrid(view)->cellAt(cell));
        pump();
    }
    [[nodiscard]] std::string panelText(const kestoria::SmeltingView& view, std::string_view field) const {
        return ui.textOf(*ui.get(*view.listInfoPannel()->skin(), field));
    }
    // Opens the partner window for the slot, selects the member row (none: -1) and presses OK.
    void choose(kestoria::SmeltingView& view, int slot, int row) {
        tap(*view.partnerButton(slot));
        auto& window = view.teamListScreen();
        if (row >= 0) {
            ui.tap(*window.list()->cellAt(row));
            pump();
        }
        tap(*window.okButton());
    }
    // The self-closing box lies over the tab until it has faded.
    void waitOutBox() { advance(kestoria::SimpleAlertTip::DELAY_MS + 1000); }
    [[nodiscard]] static bool windowShown(const kestoria::SmeltingView& view) {
        return view.hasTeamListScreen() && const_cast<kestoria::SmeltingView&>(view).teamListScreen().parent() == &view;
    }
    // Runs the clock until the result clip reaches the frame or leaves the tab.
    void runTo(const kestoria::SmeltingView& view, int frame) {
        for (int i = 0; i < 2000 && view.playingEffect() && view.playingEffect()->currentFrame() < frame; ++i) advance(5);
    }
    [[nodiscard]] std::string effectText(kestoria::SmeltingView& view, std::string_view name) {
        return ui.textOf(*view.effectSmelting()->getChildByName(name));
    }
};

}  // namespace governtest
