#include "views/army/FormationView.h"

#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "models/train/Formation.h"
#include "models/train/TrainDataProxy.h"
#include "models/train/HeroInfo.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"
#include "views/army/ArmyTest.h"
#include "views/army/FormationItem.h"
#include "views/army/FormationItemGroup.h"
#include "views/component/list/ListComponet.h"

#include <tuple>

namespace armytest {
namespace {

using kestoria::FormationItem;
using kestoria::FormationView;

Value heroRows() {
    return Value::array({Value::array({"4001,00101", "Aldric", "1", "4012,0001", "12", false}),
                         Value::array({"4001,00102", "Brenna", "2", "4012,0002", "9", false}),
                         Value::array({"4001,00103", "Corvin", "3", "4012,0003", "15", true})});
}

// The lock list as the server sends it: a table of one-column rows.
Value lockRows(std::initializer_list<int> locks) {
    Value rows = Value::array();
    for (const int n : locks) rows.push(Value::array({n}));
    return rows;
}

Value formationRow(const std::string& id, bool isDefault, const std::string& name, const Value& open) {
    Value blocks = Value::array();
    for (std::size_t i = 0; i < open.size(); ++i) blocks.push(Value::array({open[i]}));
    return Value::array({id, isDefault, name, "2", "About " + name, blocks});
}

Value formations(const std::vector<bool>& defaults) {
    Value rows = Value::array();
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        rows.push(formationRow("5001,000" + n, defaults[i], "F" + n, Value::array({2, 5, 8})));
    }
    return rows;
}

class FormationTest : public ArmyTest {
protected:
    static Value defaultBlocks() {
        return Value::array({Value::array({2, "4001,00101"}), Value::array({5, "4001,00102"}), Value::array({8, ""})});
    }
    // Three heroes; the formations given (`later` from the second list on); every 206/4
    // answers the blocks given, by default 2 (Aldric), 5 (Brenna) and 8 (empty), and the locks.
    static Scenario formationScenario(const Value& list, const Value& blocks = defaultBlocks(),
                                      const Value& locks = lockRows({0, 0}), const Value& later = Value()) {
        Scenario s = scenario();
        s.game.on(204, 1).send(204, 1, {true, "", heroRows(), 2, 0, true, 50, 8, 5, true, 200});
        if (later.isNull()) {
            s.game.on(206, 3).send(206, 3, {true, "", list});
        } else {
            s.game.on(206, 3).times(1).send(206, 3, {true, "", list});
            s.game.on(206, 3).send(206, 3, {true, "", later});
        }
        s.game.on(206, 4).send(206, 4, {true, "", blocks, locks});
        s.game.on(206, 5).send(206, 5, {true, ""});
        s.game.on(206, 6).send(206, 6, {true, ""});
        return s;
    }
    [[nodiscard]] std::shared_ptr<FormationView> formationTab() const { return tab<FormationView>(); }
    [[nodiscard]] FormationItem& block(int n) const { return *formationTab()->grid()->block(n); }
    [[nodiscard]] const platform::DisplayObject& gridSeat(int n) const {
        return *formationTab()->heroSeats()->seats()[static_cast<std::size_t>(n - 1)]->skin();
    }
    [[nodiscard]] const platform::DisplayObject& listSeat(int n) const {
        return *formationTab()->heroList()->seats()[static_cast<std::size_t>(n)]->skin();
    }
    [[nodiscard]] platform::Point blockCentre(int n) const { return ui.centreOf(*block(n).skin()); }
};

// callData asks 204/1 then 206/3; the default formation is chosen and its blocks asked for; the
// details, the grid's heroes and the list follow, and hero seat 0 is asked about by its echo.
TEST_F(FormationTest, OpensOnTheDefaultFormationWithItsHeroes) {
    enter(formationScenario(formations({false, true, false})));
    open(0);
    const auto order = requests();
    std::vector<std::string> army;
    for (const auto& r : order) {
        if (r == "204/1" || r == "206/3" || r == "206/4") army.push_back(r);
    }
    EXPECT_EQ(army, (std::vector<std::string>{"204/1", "206/3", "206/4"}));
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0002"});
    const auto view = formationTab();
    EXPECT_EQ(text(*view, "TxtFName"), "F2");
    EXPECT_EQ(text(*view, "TxtFLv"), "Lv.2");
    EXPECT_FALSE(part(*view, "BtnSetDefault")->visible());
    EXPECT_TRUE(gridSeat(2).visible());
    EXPECT_TRUE(gridSeat(5).visible());
    EXPECT_FALSE(gridSeat(8).visible()) << "an open block without a hero";
    EXPECT_FALSE(gridSeat(1).visible());
    const auto& heros = kestoria::ModelLocator::Instance().trainProxy().heros;
    EXPECT_TRUE(heros[0]->isFormation);
    EXPECT_TRUE(heros[1]->isFormation);
    EXPECT_FALSE(heros[2]->isFormation);
    EXPECT_EQ(ui.textOf(*ui.get(listSeat(0), "labelTxt")), "LV.12");
    EXPECT_EQ(ui.textOf(*ui.get(listSeat(2), "labelTxt")), "*LV.15") << "a hero in training";
    const auto details = packets();
    bool echoed = false;
    for (const auto& p : details) echoed = echoed || (p.is(204, 2) && p.commandId == 400100101u);
    EXPECT_TRUE(echoed);
    EXPECT_EQ(formationTab()->hero()->Id, "4001,00101");
}

// No default: the first formation is chosen and its blocks asked for.
TEST_F(FormationTest, ChoosesTheFirstWithoutADefault) {
    enter(formationScenario(formations({false, false, false})));
    open(0);
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0001"});
    EXPECT_EQ(text(*formationTab(), "TxtFName"), "F1");
    EXPECT_TRUE(formationTab()->grid()->skin()->visible());
}

// A default beyond the eight seats: none chosen, no blocks asked for, the details empty, and the
// grid and its heroes hidden rather than showing the blocks fetched last.
TEST_F(FormationTest, ChoosesNoneWhenTheDefaultIsBeyondTheSeats) {
    enter(formationScenario(formations({false, false, false, false, false, false, false, false, true})));
    kestoria::ModelLocator::Instance().trainProxy().CurFormation.setBlocks(defaultBlocks(), Value::array());
    open(0);
    EXPECT_TRUE(sent(206, 4).empty());
    const auto view = formationTab();
    EXPECT_EQ(view->formation(), nullptr);
    EXPECT_EQ(text(*view, "TxtFName"), "");
    EXPECT_FALSE(part(*view, "BtnSetDefault")->visible());
    EXPECT_FALSE(view->grid()->skin()->visible());
    EXPECT_FALSE(gridSeat(2).visible());
}

// Lock entries 7, 8 and 9 with block 9 open: 7 and 8 locked with the first two lock texts, 9
// open without one; the shape picture shows all three open. The packaged lock texts are all
// "Locked", so the table here words them apart.
TEST_F(FormationTest, LockedBlocksAndTheShapePicture) {
    enter(formationScenario(formations({true}), Value::array({Value::array({9, ""}), Value::array({5, "4001,00101"})}),
                            lockRows({0, 0, 7, 8, 9})));
    kestoria::Language::setXML(R"(<lan><item id="2012,09073">First lock</item><item id="2012,09074">Second lock</item>)"
                               R"(<item id="2012,09075">Third lock</item></lan>)");
    open(0);
    const auto label = [&](int n) { return ui.textOf(*ui.get(*block(n).skin(), "label_txt")); };
    EXPECT_EQ(block(7).frame(), FormationItem::LOCKED);
    EXPECT_EQ(label(7), "First lock");
    EXPECT_EQ(block(8).frame(), FormationItem::LOCKED);
    EXPECT_EQ(label(8), "Second lock");
    EXPECT_EQ(block(9).frame(), FormationItem::OPEN);
    EXPECT_EQ(label(9), "");
    EXPECT_EQ(block(1).frame(), FormationItem::CLOSED);
    const auto* shape = formationTab()->shape();
    for (int n : {2, 5, 7, 8, 9}) EXPECT_TRUE(shape->block(n)->isOpen()) << n;
    EXPECT_FALSE(shape->block(1)->isOpen());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(shape->skin())->currentFrame(), 2);
}

// The drops: a grid hero to an open block, to a closed one (off the grid: 0), a tap without a
// move (its own block); a list hero off the grid (nothing), onto an occupied block (that block).
// Each answered placement asks for the blocks again.
TEST_F(FormationTest, DraggingAHeroSendsThePlacement) {
    enter(formationScenario(formations({true})));
    open(0);
    struct Drop {
        std::string what;
        bool fromGrid;
        int seat;  // grid block or list seat
        int target;  // block released on, 0 for a point off the grid
        std::vector<std::string> placed;
    };
    const std::vector<Drop> drops{
        {"grid hero to the open block 8", true, 2, 8, {"5001,0001,8,4001,00101"}},
        {"grid hero to the closed block 1", true, 5, 1, {"5001,0001,0,4001,00102"}},
        {"tap on a grid hero", true, 5, 5, {"5001,0001,5,4001,00102"}},
        {"list hero off the grid", false, 2, 0, {}},
        {"list hero onto Aldric's block", false, 2, 2, {"5001,0001,2,4001,00103"}},
    };
    for (const auto& d : drops) {
        clear();
        const auto& seat = d.fromGrid ? gridSeat(d.seat) : listSeat(d.seat);
        ui.press(seat);
        pump();
        if (!(d.fromGrid && d.seat == d.target)) {
            ui.moveTo(d.target > 0 ? blockCentre(d.target) : platform::Point{900, 600});
            pump();
            EXPECT_TRUE(part(*formationTab(), "CopyIconSeat")->visible()) << d.what;
            EXPECT_DOUBLE_EQ(part(*formationTab(), "CopyIconSeat")->alpha(), FormationView::GHOST_ALPHA);
        } else {
            EXPECT_FALSE(part(*formationTab(), "CopyIconSeat")->visible()) << d.what;
        }
        ui.release();
        pump();
        EXPECT_EQ(sent(206, 6), d.placed) << d.what;
        EXPECT_EQ(sent(206, 4).size(), d.placed.size()) << d.what;
        EXPECT_FALSE(part(*formationTab(), "CopyIconSeat")->visible()) << d.what;
    }
}

// The push 206/7 redraws as an answered placement does; a dismissed hero asks the blocks again.
TEST_F(FormationTest, PushAndDismissalAskForTheBlocksAgain) {
    enter(formationScenario(formations({true})));
    open(0);
    clear();
    game().push(ScriptPacket(206, 7, {true, ""}));
    pump();
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0001"});
    clear();
    app().dispatchEvent(platform::Event(kestoria::GameDefine::EVENT_UNDEPLOY_HERO));
    pump();
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0001"});
}

// Setting the default: 206/5 for the chosen formation, the box, the list again, the same
// formation fetched again and the button hidden.
TEST_F(FormationTest, SettingTheDefaultHidesTheButton) {
    enter(formationScenario(formations({true, false}), defaultBlocks(), lockRows({0, 0}), formations({false, true})));
    open(0);
    const auto view = formationTab();
    clear();
    ui.press(*view->formationList()->seats()[1]->skin());
    ui.release();
    pump();
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0002"});
    ASSERT_TRUE(part(*view, "BtnSetDefault")->visible());
    clear();
    tap(*part(*view, "BtnSetDefault"));
    EXPECT_EQ(sent(206, 5), std::vector<std::string>{"5001,0002"});
    EXPECT_EQ(box(), "Default formation set.");
    EXPECT_EQ(sent(206, 3).size(), 1u);
    EXPECT_EQ(sent(206, 4), std::vector<std::string>{"5001,0002"});
    EXPECT_FALSE(part(*view, "BtnSetDefault")->visible());
}

}  // namespace
}  // namespace armytest
