/*
 * Decides which tutorial mode runs and which step it is at. An app event names a mode id;
 * setModeIndex creates that mode, or queues it while another runs, and start and nextStep raise
 * events for the current step, which the mode answers. finishMode moves on to the next queued
 * mode, while destroyMode drops the queue as well. The class also keeps the shared overlay, links
 * steps to the dialog player and looks up step texts in the loaded XML.
 */
#include "views/leader/LeaderControl.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/PlayerProxy.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "utils/MarkupText.h"
#include "views/dialog/DialogController.h"
#include "views/dialog/DialogView.h"
#include "views/leader/BaseLeader.h"
#include "views/leader/LeaderFactory.h"
#include "views/leader/LeaderStep.h"
#include "views/leader/LeaderView.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

// Modes shown as soon as they are named, wherever the player is.
constexpr int FIRST_AT_ONCE = 101;
constexpr int LAST_AT_ONCE = 103;

struct Range {
    int first;
    int last;
};
// Both ends of a range are included: 106 passes and 0 does not.
constexpr std::array<Range, 3> VALID{{{1, LeaderControl::maxModeNum}, {101, 106}, {201, 204}}};

SystermProxy& systerProxy() { return ModelLocator::Instance().systerProxy(); }

// Empty parts are kept: "a||b" gives three parts, and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const auto to = text.find(at, from);
        parts.emplace_back(text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) return parts;
        from = to + 1;
    }
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. The pattern must not be empty, or the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The player's name and face in every value of the tree, after parsing, so that neither can
// change the document's shape. The texts are shown as markup, so the name goes into them
// escaped and shows as the player typed it.
void personalise(pugi::xml_node node, const PlayerProxy& player) {
    const auto apply = [&player](std::string value, bool markup) {
        replaceAll(value, "{Player}", markup ? MarkupText::escape(player.Nickname) : player.Nickname);
        replaceAll(value, "4010,0002", player.HeroFace);
        return value;
    };
    // set_value copies the string, so the temporary may go at once.
    for (auto attribute : node.attributes()) attribute.set_value(apply(attribute.value(), false).c_str());
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        node.set_value(apply(node.value(), true).c_str());
    }
    for (auto child : node.children()) personalise(child, player);
}

}  // namespace

LeaderControl::LeaderControl() {
    if (auto* app = GameApp::Instance()) app->addEventListener(GameDefine::EVENT_LEADER, this, &LeaderControl::onLeader);
}

// A mode still running at the end of the app lets go of its overlay, which holds its tap handling.
LeaderControl::~LeaderControl() {
    if (factory_) factory_->destroyMode();
    if (leaderView_) leaderView_->destroy();
}

void LeaderControl::onLeader() {
    const int id = systerProxy().leaderStep;
    // -1 means no mode is named; destroyMode writes it back after a mode ends. 0 stands for the
    // first mode.
    if (id == -1) return;
    setModeIndex(id == 0 ? 1 : id);
}

bool LeaderControl::valid(int id) {
    return std::any_of(VALID.begin(), VALID.end(), [id](const Range& r) { return r.first <= id && id <= r.last; });
}

void LeaderControl::setModeIndex(int id) {
    const auto& active = factory().mode();
    if (!valid(id)) {
        // A running mode stays as it is, its step still tappable.
        if (!active) IsRun = false;
        return;
    }
    IsRun = true;
    if (active) {
        // The running id and ids already waiting are not queued again, so naming mode 5 twice
        // during another mode runs it once.
        if (id != active->modeId() && std::find(queue_.begin(), queue_.end(), id) == queue_.end()) {
            queue_.push_back(id);
        }
        return;
    }
    const auto mode = factory().createLeaderById(id, *this);
    // This only points at the first step. Its start event is raised by start, which ids 101 to 103
    // get right below and other ids wait for.
    step_ = mode && !mode->steps().empty() ? mode->steps().front() : nullptr;
    if (FIRST_AT_ONCE <= id && id <= LAST_AT_ONCE) start();
}

void LeaderControl::start() {
    if (!IsRun) return;
    // Counted even when there is no mode or step to raise.
    ++starts_;
    const auto mode = factory().mode();
    if (mode && step_) mode->sendStepMessage(*step_);
}

void LeaderControl::nextStep() {
    // The local pointer shares ownership, so the mode outlives its own done event even if that
    // event ends it.
    const auto mode = factory().mode();
    if (IsRun && mode && step_) mode->sendStepMessage(*step_, BaseLeader::DONE);
}

void LeaderControl::destroyMode() {
    // Cleared first, so that a nextStep call during the teardown raises nothing.
    IsRun = false;
    step_ = nullptr;
    systerProxy().leaderStep = -1;
    if (leaderView_) {
        // Moved out so that leaderView_ is already empty during the teardown. The mode has its own
        // pointer to this overlay and takes its clips and handlers off when the factory ends it
        // below.
        const auto overlay = std::move(leaderView_);
        overlay->removeEventListener(LeaderView::CLICK_SKIP_BTN, this, &LeaderControl::onSkip);
        overlay->destroy();
    }
    if (dialogView_) {
        // A dialog still playing ends with its mode; its step is never finished.
        stopDialog();
        dialogView_->hide();
    }
    factory().destroyMode();
    queue_.clear();
}

void LeaderControl::finishMode() {
    // The queue is set aside because destroyMode empties it. With 5 and 7 waiting, 5 is set up now
    // and 7 stays queued for the next finish.
    std::deque<int> waiting = std::move(queue_);
    destroyMode();
    queue_ = std::move(waiting);
    if (queue_.empty()) return;
    const int next = queue_.front();
    queue_.pop_front();
    setModeIndex(next);
}

// The argument is not used: any call ends the running mode and drops the queue.
void LeaderControl::SetleaderView(const std::shared_ptr<LeaderView>& /*ignored*/) { destroyMode(); }

void LeaderControl::testSetModeIndex(int id) {
    systerProxy().leaderStep = id;
    if (auto* app = GameApp::Instance()) app->dispatchEvent(platform::Event(GameDefine::EVENT_LEADER));
}

const std::shared_ptr<LeaderView>& LeaderControl::leaderView() {
    if (!leaderView_) {
        leaderView_ = std::make_shared<LeaderView>();
        // Added once per overlay, as it is built, and withdrawn in destroyMode.
        leaderView_->addEventListener(LeaderView::CLICK_SKIP_BTN, this, &LeaderControl::onSkip);
    }
    return leaderView_;
}

LeaderFactory& LeaderControl::factory() {
    if (!factory_) factory_ = std::make_unique<LeaderFactory>();
    return *factory_;
}

void LeaderControl::onSkip() {
    if (!step_) return;
    if (auto* app = GameApp::Instance()) {
        // Sent before finishMode, which clears step_. The id is the step's own modeID, which can
        // differ from the running mode's when a mode borrows a step. Modes already queued still
        // follow after a skip.
        app->commandController().SendCommand(Player::FAMILY, Player::SKIP_TUTORIAL,
                                             platform::Value::array({step_->modeID}));
    }
    finishMode();
}

void LeaderControl::showDialog(const LeaderStep& step, std::function<void()> callBack) {
    const DialogScript script = getDialogDatasById(step);
    if (!dialogView_) dialogView_ = ViewController::Instance().dialogView();
    dialogView_->setImagtes("", "");
    leaderView()->addChild(dialogView_);
    // The callback and the listener are in place before playing begins, so a script that ends at
    // once still finishes its step.
    dialogDone_ = std::move(callBack);
    auto& dialogs = DialogController::Instace();
    dialogs.addEventListener(DialogPlay::Effect_End, this, &LeaderControl::onDialogEnd);
    dialogs.playMessage(script, dialogView_);
}

void LeaderControl::stopDialog() {
    auto& dialogs = DialogController::Instace();
    // The listener goes before the stop, so an end event raised by stopping cannot finish the
    // step. The player is stopped only while it plays into this controller's box, which leaves
    // other dialogs running.
    dialogs.removeEventListener(DialogPlay::Effect_End, this, &LeaderControl::onDialogEnd);
    dialogDone_ = nullptr;
    if (dialogs.box() == dialogView_) dialogs.stop();
}

void LeaderControl::onDialogEnd() {
    DialogController::Instace().removeEventListener(DialogPlay::Effect_End, this, &LeaderControl::onDialogEnd);
    if (dialogView_) dialogView_->hide();
    // Moved out before the call, because the callback advances the step and may open another
    // dialog that stores a new callback.
    const auto done = std::move(dialogDone_);
    dialogDone_ = nullptr;
    if (done) done();
}

// Searches the elements named by group under the root for the first entry with the step's id, then
// reads its child named after the language. Ids are compared as text, so "015" does not match step
// 15. Missing data, entry or language gives an empty string.
std::string LeaderControl::lookUp(std::string_view group, const LeaderStep& step, std::string_view lan) const {
    if (!leaderData_) return {};
    const std::string id = std::to_string(step.id);
    const std::string language(lan.empty() ? LANGUAGE : lan);
    // The named range keeps the name's pointer while it runs.
    const std::string groupName(group);
    for (auto element : leaderData_->document_element().children(groupName.c_str())) {
        for (auto entry : element.children()) {
            if (id == entry.attribute("id").value()) return entry.child(language.c_str()).text().get();
        }
    }
    return {};
}

DialogScript LeaderControl::getDialogDatasById(const LeaderStep& step, std::string_view lan) const {
    const std::string text = lookUp("lan", step, lan);
    // A step without a script plays one empty line.
    DialogScript script;
    // Bars separate lines and asterisks the parts of a line: "A*Hi|B*Yes" becomes two lines of two
    // parts each.
    for (const auto& line : split(text, '|')) script.push_back(split(line, '*'));
    return script;
}

std::string LeaderControl::getTipsDataById(const LeaderStep& step, std::string_view lan) const {
    return lookUp("sys", step, lan);
}

void LeaderControl::setLeaderDatas(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    if (document->load_buffer(text.data(), text.size())) {
        leaderData_ = std::move(document);
    } else {
        // A failed parse also drops the texts loaded earlier, so lookups then return empty
        // strings.
        leaderData_.reset();
    }
}

void LeaderControl::leaderDataLoaded(std::string_view text) {
    setLeaderDatas(text);
    if (leaderData_) personalise(*leaderData_, ModelLocator::Instance().playerProxy());
    const auto mode = factory().mode();
    // The current step's start is raised again so that its dialog or tips come from the new texts.
    // Unlike start, this neither tests IsRun nor counts.
    if (mode && step_) mode->sendStepMessage(*step_);
}

}  // namespace kestoria
