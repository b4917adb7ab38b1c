#pragma once

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/core/Value.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/LoginScenario.h"
#include "views/base/BaseView.h"
#include "classes/ModelLocator.h"
#include "models/CollectionProxy.h"
#include "platform/display/MovieClip.h"
#include "views/AlertController.h"
#include "views/component/TextButton.h"
#include "views/component/list/ListComponet.h"
#include "views/component/list/PageTileList.h"
#include "views/mail/MailBaseView.h"
#include "views/mail/MailInfo.h"
#include "views/mail/MailListView.h"
#include "views/mail/MailLookView.h"
#include "views/mail/MailSendView.h"
#include "views/main/MainView.h"
#include "views/store/StoreListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mailtest {

using platform::Value;
using testsupport::Scenario;
using testsupport::ScriptPacket;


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
        return testsupport::LoginScenario::entered({}, std::nullopt);
    }

    // The scenario answering 300/2 with the rows, and 300/3 to 300/5 with success.
    static Scenario withMails(const Value& rows) {
        Scenario s = scenario();
        s.game.on(300, 2).send(300, 2, {true, "", rows});
        for (const int c2 : {3, 4, 5}) s.game.on(300, c2).send(300, c2, {true, ""});
        return s;
    }

    [[nodiscard]] std::shared_ptr<kestoria::MailBaseView> screen() const {
        return std::dynamic_pointer_cast<kestoria::MailBaseView>(app().viewController().levelThirdView());
    }
    [[nodiscard]] kestoria::MainView* hud() const {
        return dynamic_cast<kestoria::MainView*>(app().viewController().levelFirstView().get());
    }
    void push(std::uint32_t c1, std::uint32_t c2, std::vector<testsupport::ScriptField> fields) {
        game().push(ScriptPacket(c1, c2, std::move(fields)));
        pump();
    }
    // The head-up display's mail button.
    void openFromHud() {
        ui.tap(*hud()->dis("emailBtn"));
        pump();
    }
    [[nodiscard]] std::shared_ptr<kestoria::MailListView> list() const { return screen()->mailListView(); }
    [[nodiscard]] std::shared_ptr<kestoria::MailLookView> reader() const { return screen()->mailLookView(); }
    [[nodiscard]] std::shared_ptr<kestoria::MailSendView> form() const { return screen()->mailSendView(); }
    // Chooses the folder's tab, seat folder + 1.
    void folder(int n) { tap(*screen(), "item" + std::to_string(n + 1)); }
    // The rows the grid shows, in order: the mail numbers.
    [[nodiscard]] std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& mail : list()->mails()) out.push_back(mail->mailNumber);
        return out;
    }
    [[nodiscard]] std::shared_ptr<kestoria::PageTileList> tiles() const {
        return ui.get<kestoria::PageTileList>(*list()->grid(), "list");
    }
    // The row of the grid's cell i: its read mark's frame, then the sender line and the body as
    // shown (markup dropped).
    [[nodiscard]] std::string row(int i) const {
        const auto cell = tiles()->cellAt(i);
        return std::to_string(ui.get<platform::MovieClip>(*cell, "row/readIcon")->currentFrame()) + " " +
               ui.textOf(*ui.get(*cell, "row/mailTypeTxt")) + " | " + ui.textOf(*ui.get(*cell, "row/mailContaintTxt"));
    }
    void openRow(int i) {
        ui.tap(*tiles()->cellAt(i));
        pump();
    }
    // The YES button of the modal question.
    void answerYes() {
        ui.tap(*kestoria::AlertController::Instance()->okButton()->skin());
        pump();
    }
    [[nodiscard]] static bool enabled(const kestoria::TextButton* button) { return button && button->enabled(); }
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
