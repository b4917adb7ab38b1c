/*
 * Runs the dialog that starts or stops auto-battle for one NPC as a small state machine. Every
 * change of state goes through enter, which picks the visible widgets from a table, sets the texts
 * and, in the two resting states, asks the server for the current status. Clicks either move
 * between states or, in a confirming state, send the start or stop request. The dialog then stays
 * in that state until the success event arrives, which closes it only if the state still matches.
 */
#include "views/autoBattle/AutoBattleView.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/AnnouncementProxy.h"
#include "models/protocol/IconProtocol.h"
#include "net/CommandCodes.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "utils/FieldReader.h"
#include "utils/Language.h"
#include "utils/ObjectUtils.h"
#include "utils/StringUtils.h"
#include "views/component/IconButton.h"
#include "views/component/SmallIconSeat.h"
#include "views/component/TextButton.h"

#include <utility>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr std::string_view START = "2012,24018";
constexpr std::string_view STOP = "2012,24019";
constexpr std::string_view OFF_TITLE = "2012,24016";
constexpr std::string_view REMIND = "2012,24017";
constexpr std::string_view ASK_START = "2012,24020";
constexpr std::string_view RUNNING_TITLE = "2012,24021";
constexpr std::string_view ASK_STOP = "2012,24022";
constexpr std::string_view STARTED = "2012,24023";
constexpr std::string_view ENDED = "2012,24024";
constexpr std::string_view OK = "2012,03006";
constexpr std::string_view CANCEL = "2012,03007";

// What each state shows; a state not named for the ruby icon or the reminder leaves them be.
struct Look {
    bool startEnd;
    // Covers two buttons: confirm and cancel are shown and hidden together.
    bool confirm;
    int extras;  // 1 shown, 0 hidden, -1 as they were
};
// Read by state minus one, so the rows must keep the order of the State values: CONFIRM_STOP is 4
// and takes LOOKS[3]. Its -1 leaves the extras hidden, because it is entered from RUNNING, which
// has hidden them.
constexpr Look LOOKS[] = {
    {true, false, 1},    // off
    {false, true, 0},    // confirm start
    {true, false, 0},    // running
    {false, true, -1},   // confirm stop
};

// Gives null when the skin has no such child, so users of the result test it first.
std::unique_ptr<TextButton> button(const BaseView& view, std::string_view name, std::string_view labelId) {
    auto skin = view.dis<platform::Sprite>(name);
    if (!skin) return nullptr;
    auto made = std::make_unique<TextButton>(std::move(skin));
    made->setLabel(Language::getLanguage(labelId));
    return made;
}

void show(const std::unique_ptr<TextButton>& b, bool on) {
    if (b && b->skin()) b->skin()->setVisible(on);
}

}  // namespace

// Both labels are fetched once and kept, because onClick later compares the button's text with
// these same strings.
AutoBattleView::AutoBattleView()
    : startLabel_(Language::getLanguage(START)), stopLabel_(Language::getLanguage(STOP)) {
    setView(SKIN);
    confirm_ = button(*this, "confirm", OK);
    cancel_ = button(*this, "cancel", CANCEL);
    startEnd_ = button(*this, "startEnd", START);
    if (auto seat = dis<platform::Sprite>("rubyIcon")) {
        rubyIcon_ = std::make_unique<SmallIconSeat>(std::move(seat));
        rubyIcon_->addIcon(&IconProtocol::ICON_S020);
    }
    if (auto close = dis<platform::Sprite>("closeBtn")) closeBtn_ = std::make_unique<IconButton>(std::move(close));
    if (auto remind = dis<platform::TextField>("remindTxt")) {
        remind->setWordWrap(true);
        Language::setTxtByLanID(remind.get(), REMIND);
    }
}

AutoBattleView::~AutoBattleView() = default;

void AutoBattleView::showData(std::string npcId, std::string npcName, bool running) {
    // Stored before enter, which puts the name into the running title at once; the id waits for
    // the start or stop request.
    npcId_ = std::move(npcId);
    npcName_ = std::move(npcName);
    enter(running ? RUNNING : OFF);
}

void AutoBattleView::enter(State state) {
    state_ = state;
    const Look& look = LOOKS[state - 1];
    show(startEnd_, look.startEnd);
    show(confirm_, look.confirm);
    show(cancel_, look.confirm);
    if (look.extras >= 0) {
        if (rubyIcon_ && rubyIcon_->skin()) rubyIcon_->skin()->setVisible(look.extras == 1);
        for (const auto name : {"remindTxt", "numTxt"}) {
            if (auto field = dis(name)) field->setVisible(look.extras == 1);
        }
    }
    auto title = dis<platform::TextField>("titleTxt").get();
    auto info = dis<platform::TextField>("infoTxt").get();
    // Title and info take turns: the resting states write the title and empty the info, which the
    // status reply fills later, while the confirming states empty the title and put their question
    // in the info.
    switch (state) {
        case OFF: Language::setTxtByLanID(title, OFF_TITLE); break;
        case RUNNING: Language::setTxtByLanID(title, RUNNING_TITLE, {npcName_}); break;
        default: setText(title, ""); break;
    }
    switch (state) {
        case CONFIRM_START: Language::setTxtByLanID(info, ASK_START); break;
        case CONFIRM_STOP: Language::setTxtByLanID(info, ASK_STOP); break;
        default: setText(info, ""); break;
    }
    if (startEnd_ && look.startEnd) startEnd_->setLabel(state == OFF ? startLabel_ : stopLabel_);
    // The handlers are in place before the request they answer. The start and end handlers are
    // ready in time too, since a confirming state is entered only from one of these two.
    if (state == OFF || state == RUNNING) {
        listen(GameDefine::EVENT_GET_AUTOBATTLE_INFO_SUCCESS, &AutoBattleView::onStatus);
        listen(GameDefine::EVENT_AUTOBATTLE_START_SUCCESS, &AutoBattleView::onStarted);
        listen(GameDefine::EVENT_AUTOBATTLE_END_SUCCESS, &AutoBattleView::onEnded);
        request(World::FAMILY, World::AUTO_BATTLE_STATE, platform::Value::array());
    }
}

void AutoBattleView::onStatus() {
    auto info = dis<platform::TextField>("infoTxt");
    auto* app = GameApp::Instance();
    if (!info || !app) return;
    const platform::Value status = ModelLocator::Instance().announcementProxy().autoBattleInfo.get();
    std::string lines;
    // Field 2 tells whether there is anything to list, and field 3 holds the lines joined by bars:
    // "a|b" becomes two lines, each ending in a line break. When field 2 is false the text is
    // emptied.
    if (FieldReader::isTruthy(status[2])) {
        for (const auto& piece : StringUtils::split(FieldReader::toText(status[3]), '|')) lines += piece + "\n";
    }
    info->setText(lines);
}

void AutoBattleView::onStarted() {
    // The state check ignores a success that arrives when this dialog is not waiting for it, for
    // example after cancel has gone back to OFF.
    if (state_ == CONFIRM_START) succeeded(STARTED);
}

void AutoBattleView::onEnded() {
    if (state_ == CONFIRM_STOP) succeeded(ENDED);
}

void AutoBattleView::succeeded(std::string_view alertId) {
    ViewController::showAlert1(Language::getLanguage(alertId));
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::EVENT_AUTOBATTLE_CLOSE));
    // Detaching comes last, so nothing here uses the view after its parent has let go of it.
    ObjectUtils::removeSelf(this);
}

void AutoBattleView::onClick(platform::MouseEvent& event) {
    const auto* target = event.targetAs<platform::DisplayObject>();
    if (!target) return;
    // Tests the widget first, so a button the skin lacks matches no click; otherwise the target
    // must be the widget's skin itself.
    const auto is = [target](const auto& widget) { return widget && target == widget->skin().get(); };
    if (is(closeBtn_)) {
        ObjectUtils::removeSelf(this);
    } else if (is(startEnd_)) {
        const std::string label = startEnd_->label();
        // State and label must agree before the dialog moves on, so a click does nothing if the
        // button shows the other action's text.
        if (state_ == OFF && label == startLabel_) enter(CONFIRM_START);
        else if (state_ == RUNNING && label == stopLabel_) enter(CONFIRM_STOP);
    } else if (is(cancel_)) {
        if (state_ == CONFIRM_START) enter(OFF);
        else if (state_ == CONFIRM_STOP) enter(RUNNING);
    } else if (is(confirm_)) {
        // The state is left alone here: onStarted and onEnded recognise their answer by it.
        if (state_ == CONFIRM_START) request(World::FAMILY, World::START_AUTO_BATTLE, platform::Value::array({npcId_}));
        else if (state_ == CONFIRM_STOP) request(World::FAMILY, World::STOP_AUTO_BATTLE,
                                                 platform::Value::array({npcId_}));
    }
}

void AutoBattleView::destroy() {
    for (auto* b : {confirm_.get(), cancel_.get(), startEnd_.get()}) {
        if (b) b->destroy();
    }
    if (rubyIcon_) rubyIcon_->destroy();
    if (closeBtn_) closeBtn_->destroy();
    confirm_.reset();
    cancel_.reset();
    startEnd_.reset();
    rubyIcon_.reset();
    closeBtn_.reset();
    // Leaves the parent before the base class tears down the rest.
    ObjectUtils::removeSelf(this);
    BaseView::destroy();
}

}  // namespace kestoria
