#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "views/base/BaseView.h"
#include "views/mail/MailBaseView.h"
#include "views/main/MainView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mailtest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;

const std::string DIGEST = "0cc175b9c0f1b6a831c399e269772661";

// A mail row of the 300/2 reply: number, type, read, sender, subject, body, time text, sending
// time, battle number.
inline Value mailRow(const std::string& number, int type, bool read, const std::string& sender, double sendTime,
                     const std::string& body = "body", const std::string& title = "subject") {
    return Value::array({number, type, read, sender, title, body, "time" + number, sendTime, ""});
}

// The whole app entered into the game on the account "demo" (head-up display and city) against
// a game server that answers the login and the entry; each test adds the mail answers it needs.
class MailTest : public testsupport::AppFixture {
protected:
    static Scenario scenario() {
        Scenario s;
        s.web.servers = std::vector<testsupport::WebScript::Server>{{"2", "Valley", "", "", 1, 1}};
        s.web.ticketFeedback = "0";
        s.game.on(200, 23).send(200, 23, {true, "", true});
        s.game.on(200, 24).send(200, 24, {true, "", 0, "demo", "4012,0001", true, 99, -1, "", 0});
        return s;
    }

    void enter(Scenario s) {
        start(std::move(s));
        app().login(server(), "demo", DIGEST);
        pump();
        clear();
    }

    [[nodiscard]] std::shared_ptr<kestoria::MailBaseView> screen() const {
        return std::dynamic_pointer_cast<kestoria::MailBaseView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] kestoria::MainView* hud() const {
        return dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get());
    }
    // The head-up display's mail button.
    void openFromHud() {
        ui.tap(*hud()->dis("emailBtn"));
        pump();
    }
    void tap(const kestoria::BaseView& view, std::string_view child) {
        ui.tap(*view.dis(child));
        pump();
    }
    // Types into an input field of the view, as the player does.
    void type(const kestoria::BaseView& view, std::string_view field, std::string_view typed) {
        view.dis<platform::TextField>(field)->typeText(typed);
    }
    [[nodiscard]] std::string text(const kestoria::BaseView& view, std::string_view field) const {
        return ui.textOf(*view.dis(field));
    }
};

}  // namespace mailtest
