/*
 * Shared fixture for the quest window's tests: it loads the demo account's server script, logs in
 * with it and offers short ways to open the window, tap its tabs and rows and read back what they
 * show. Rules given to answer() before enter() go into script_, which enter() then starts the app
 * with; given later, they reach the running server as a new script. The readers go through
 * window() and page(), so open() has to come first.
 */
#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "classes/MissonBasicView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/IdlePing.h"
#include "support/ScenarioFile.h"
#include "utils/ObjectUtils.h"
#include "views/component/list/ExTabBar.h"
#include "views/mission/MissionRenderer.h"
#include "views/mission/TaskListView.h"
#include "views/mission/TaskPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace questtest {

using platform::Value;

// The demo account in the city, with the demo's quest and notice-board rules; answer() puts a
// rule of the test's own before them, also while the app runs.
class QuestTest : public testsupport::AppFixture {
protected:
    void SetUp() override { script_ = testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json").game; }

    // The scenario is loaded afresh for its other parts, while its game rules are replaced by
    // script_, which may already hold a test's own. The traffic of the login is cleared, so a test
    // starts with its own requests.
    void enter() {
        testsupport::Scenario s = testsupport::ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json");
        s.game = script_;
        start(std::move(s));
        app().login(server(), "demo", "0cc175b9c0f1b6a831c399e269772661");
        pump();
        clear();
        started_ = true;
    }
    // The answer to every c1/c2 request from now on.
    void answer(std::uint16_t c1, std::uint16_t c2, std::vector<testsupport::ScriptField> fields) {
        script_.rules.emplace_front(c1, c2).send(c1, c2, std::move(fields));
        // Before enter() there is no running server to update; the rule just waits in script_.
        if (!started_) return;
        // The ping answers go into a copy, so repeated calls do not pile them up in script_.
        testsupport::GameScript live = script_;
        testsupport::IdlePing::answerIn(live);
        game().setScript(std::move(live));
    }
    void open(int tab) {
        app().viewController().showMissionView(tab);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::MissonBasicView> window() const {
        return std::dynamic_pointer_cast<kestoria::MissonBasicView>(app().viewController().levelThirdView());
    }
    // Null when the current page is of another type; without an open quest window the call itself
    // is invalid.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> page() const {
        return std::dynamic_pointer_cast<T>(window()->currentView());
    }
    void tapTab(int tab) {
        ui.tap(*window()->tabBar()->tabs()[static_cast<std::size_t>(tab)]);
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::MissionRenderer> row(int i) const {
        return std::dynamic_pointer_cast<kestoria::MissionRenderer>(page<kestoria::TaskListView>()->list()->cellAt(i));
    }
    [[nodiscard]] int rows() const { return page<kestoria::TaskListView>()->list()->length(); }
    [[nodiscard]] std::string text(const platform::DisplayObject& from, const std::string& path) const {
        return ui.get<platform::TextField>(from, path)->htmlText();
    }
    [[nodiscard]] std::string shown(const platform::DisplayObject& from, const std::string& path) const {
        return ui.textOf(*ui.get(from, path));
    }
    // The caption of a button.
    [[nodiscard]] std::string label(const platform::DisplayObject& from, const std::string& path) const {
        // Looks at direct children alone and takes the first text field; a button without one
        // gives an empty string.
        const auto button = ui.get<platform::DisplayObjectContainer>(from, path);
        for (int i = 0; i < button->numChildren(); ++i) {
            if (const auto* f = dynamic_cast<const platform::TextField*>(button->getChildAt(i).get())) return f->shownText();
        }
        return "";
    }
    // The names of the rows, top to bottom.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 0; i < rows(); ++i) out.push_back(shown(*row(i), "row/nameTxt"));
        return out;
    }
    // Opens row i and gives its panel's skin.
    std::shared_ptr<platform::DisplayObject> openRow(int i) {
        // The tap goes to the centre of the name, a point inside the row's header, rather than to
        // the whole cell, whose panel may be open.
        ui.tapAt(ui.centreOf(*ui.get(*row(i), "row/nameTxt")));
        EXPECT_EQ(page<kestoria::TaskListView>()->list()->selectedIndex(), i);
        return ui.get(*row(i), "panel/skin");
    }
    // The fields of every request of the command since the start, as text.
    [[nodiscard]] std::vector<std::string> sent(std::uint32_t c1, std::uint32_t c2) const {
        std::vector<std::string> out;
        for (const auto& p : packets()) {
            if (p.is(c1, c2)) out.push_back(p.fields.toString());
        }
        return out;
    }

    testsupport::GameScript script_;
    bool started_ = false;
};

}  // namespace questtest
