/*
 * Puts a test in front of a running chat: a scripted server answers the entry, then the test acts
 * by taps, typing and pushed packets, and reads the outcome from the display tree or from what was
 * sent. enter() has to come first, because its login makes the chat that the panel lookups start
 * from. Most helpers that act end with pump(), so their effects are in place on return;
 * openPanel() only taps.
 */
#pragma once

#include "classes/GameApp.h"
#include "platform/core/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/ValueText.h"
#include "views/chat/BlacklistView.h"
#include "views/chat/ChatView.h"
#include "views/chat/ConfirmView.h"
#include "views/chat/InputItemScreen.h"
#include "views/chat/WhisperView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace chattest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// The whole app entered into the game (head-up display and city) as "Alder", against a game
// server that answers the login, the entry, the chat's entry and sends, and gives the history
// it is given (none by default). The panel is opened with openPanel().
class ChatTest : public testsupport::AppFixture {
protected:
    // Each history row is itself a list in the order line() pushes: channel, sender, extra, text,
    // faction. The rows travel together as the third field of the 201/5 reply.
    static Scenario scenario(const Value& history = Value::array()) {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.web.gameVersion = "1.0.0;1.1.1";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0});
        s.game.on(100, 1).send(100, 1, {1700000000000.0});
        s.game.on(201, 4).send(201, 4, {true, ""});
        s.game.on(201, 5).send(201, 5, {true, "", history});
        s.game.on(201, 6).send(201, 6, {true, ""});
        return s;
    }

    // The status push follows the login, so the name and guild are known before the test's own
    // steps. clear() comes last: requests() then starts empty, while packets() still holds those
    // of the entry.
    void enter(Scenario s = scenario(), const std::string& guild = "") {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        status(guild);
        clear();
    }

    // The player-status push: the name "Alder" and the guild.
    void status(const std::string& guild) {
        // Order matters here: 2 fields, 11 numbers, 5 flags, 7 mixed values and an empty text make
        // 26, so the guild is the 27th and last.
        std::vector<testsupport::ScriptField> f{"Alder", 12};
        for (int i = 0; i < 11; ++i) f.emplace_back(100);
        for (int i = 0; i < 5; ++i) f.emplace_back(false);
        for (const Value& v : {Value(1), Value("6001,0003"), Value(1), Value("1"), Value(1), Value(1), Value(10)}) {
            f.emplace_back(v);
        }
        f.emplace_back("");
        f.emplace_back(guild);
        game().push(ScriptPacket(200, 5, std::move(f)));
        pump();
    }

    // A live chat line (201/7).
    void line(int channel, const std::string& sender, const std::string& extra, const std::string& text,
              int faction = 0) {
        game().push(ScriptPacket(201, 7, {channel, sender, extra, text, faction}));
        pump();
    }

    [[nodiscard]] static kestoria::ChatView& chat() { return *kestoria::ChatView::instance(); }
    template <class T = platform::DisplayObject>
    [[nodiscard]] std::shared_ptr<T> part(std::string_view path) const {
        return ui.get<T>(*chat().dis(), path);
    }
    // A child of a dialog's skin.
    template <class T = platform::DisplayObject>
    [[nodiscard]] std::shared_ptr<T> of(const kestoria::BaseView& dialog, std::string_view path) const {
        return ui.get<T>(*dialog.dis(), path);
    }
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> panel(std::string_view child) const {
        return part(std::string("charPannelMc/") + std::string(child));
    }
    [[nodiscard]] std::shared_ptr<platform::TextField> field(std::string_view child) const {
        return part<platform::TextField>(std::string("charPannelMc/") + std::string(child));
    }
    void openPanel() { ui.tap(*part("charBtu")); }
    void tapPanel(std::string_view child) {
        ui.tap(*panel(child));
        pump();
    }
    // What the player types into the input line, then Send.
    void say(const std::string& text) {
        // Typing obeys the input's limits: characters it does not take are left out, and so is the
        // 81st. A longer text has to be placed with setText().
        field("messageTxt")->typeText(text);
        tapPanel("enterBtn");
    }
    [[nodiscard]] std::string sent() {
        // Gives the latest send, so after a refused one it can still show an earlier text;
        // requests() after clear() tells them apart.
        const auto packet = game().last(201, 6);
        return packet ? testsupport::ValueText::describe(packet->fields) : "nothing";
    }
    [[nodiscard]] int frameOf(std::string_view child) const {
        // The child must be a MovieClip, such as a tab: guideBtu gives 2 once picked and 1 after
        // serverBtu is picked.
        return std::dynamic_pointer_cast<platform::MovieClip>(panel(child))->currentFrame();
    }
    [[nodiscard]] std::string listText() const { return ui.textOf(*field("messagelist")); }
};

}  // namespace chattest
