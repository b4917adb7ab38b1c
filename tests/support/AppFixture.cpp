#include "support/AppFixture.h"

#include "Kestoria.h"
#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/PreLoaderController.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/io/AssetsRoot.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/DataDirectory.h"
#include "platform/system/Browser.h"
#include "platform/text/TextField.h"
#include "support/CommandName.h"
#include "support/IdlePing.h"
#include "support/LoginScenario.h"
#include "support/PackagedAssets.h"
#include "support/ScenarioFile.h"
#include "views/AlertController.h"
#include "views/tip/SimpleAlertTip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace testsupport {

namespace {

// Ends pump() with a test failure when the app keeps producing traffic, instead of looping
// forever.
constexpr int MAX_ROUNDS = 50;

}  // namespace

AppFixture::AppFixture() : stage(std::make_shared<platform::Stage>()), ui(stage, clock) {
    // xdg-open is not found, so no browser starts; the browser still records each address.
    env_.set("PATH", noBrowser_.path().c_str());
}

AppFixture::~AppFixture() = default;

void AppFixture::start(Scenario scenario) {
    prepare(std::move(scenario));
    launch();
}

// The build has to define KESTORIA_STANDIN_SCENARIOS as a string literal, because it is joined to
// the file name at compile time.
void AppFixture::start() { start(ScenarioFile::load(KESTORIA_STANDIN_SCENARIOS "/demo.json")); }

void AppFixture::loginAsDemo() {
    app().login(server(), "demo", LoginScenario::DEMO_DIGEST);
    pump();
}

void AppFixture::enter(Scenario scenario) {
    start(std::move(scenario));
    loginAsDemo();
    clear();
}

void AppFixture::prepare(Scenario scenario) {
    IdlePing::answerIn(scenario.game);
    // Copied out before the scenario is moved away on the next line. A scenario without a list
    // leaves this empty, and server() then throws.
    servers_ = scenario.web.servers.value_or(std::vector<WebScript::Server>{});
    standins_.emplace(std::move(scenario));
    // The trace is the client's alone.
    standins_->game().setLogSink([](std::string_view) {});
    copyAssets();
    platform::DataDirectory::setPath(data_.path());
}

void AppFixture::copyAssets() {
    PackagedAssets::copyTo(assets_.path(), standins_->web().apiPort(), standins_->web().payPort());
    platform::AssetsRoot::setPath(assets_.path());
}

void AppFixture::launch() {
    root_ = kestoria::Kestoria::launch(*stage, [this](const std::string& message) { failure_ = message; });
    // Ends on either outcome. If start-up failed or timed out there is no app, so nothing is
    // attached or pumped and app() throws.
    clock.runUntil([&] { return failure_ || kestoria::GameApp::Instance(); }, WAIT_MS);
    if (auto* made = kestoria::GameApp::Instance()) {
        link_ = std::make_unique<EngineListener>(made->commandController().socket());
        recorder_ = std::make_unique<BusRecorder>();
        // Start-up traffic is settled first and then cleared, so a test's records begin with its
        // own actions.
        pump();
        clear();
    }
}

kestoria::GameApp& AppFixture::app() const {
    auto* made = kestoria::GameApp::Instance();
    if (!made) throw std::logic_error("start-up has not made the app" + (failure_ ? ": " + *failure_ : ""));
    return *made;
}

kestoria::ServerInfo AppFixture::server() const {
    if (servers_.empty()) throw std::logic_error("the scenario lists no server");
    const auto& s = servers_.front();
    return {s.code,
            s.name,
            s.host.empty() ? standins_->game().host() : s.host,
            s.port.empty() ? std::to_string(standins_->game().port()) : s.port,
            s.type,
            s.islastsignin != 0};
}

void AppFixture::pump() {
    // Each round waits for connects and web loads, pings if anything has moved since the last
    // ping, and ends the loop if nothing changed. A ping adds to the bytes sent, so its round
    // never counts as quiet. The next round finds progress() equal to pinged_, skips the ping and
    // returns.
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        const Progress before = progress();
        if (!clock.runUntil([&] { return !waitingOnIo(); }, WAIT_MS)) {
            ADD_FAILURE() << "a connect or a web load did not end";
            return;
        }
        // pinged_ is empty before the first ping and so differs from any progress, which makes the
        // first linked round ping.
        if (linked() && progress() != pinged_) ping();
        if (progress() == before) return;
    }
    ADD_FAILURE() << "the app did not settle in " << MAX_ROUNDS << " rounds";
}

bool AppFixture::pumpUntil(const std::function<bool()>& done) {
    // The result is fixed before pump() runs, so it tells whether the condition came true in time,
    // even if pumping changes it again.
    const bool held = clock.runUntil(done, WAIT_MS);
    pump();
    return held;
}

void AppFixture::advance(int ms) {
    // Timer by timer, with the I/O each one starts run before the next, as it would in real time.
    const std::int64_t end = clock.elapsedMs() + std::max(ms, 0);
    while (clock.elapsedMs() < end) {
        // With timers due after 300 and 700 ms, advance(1000) moves by 300, 400 and 300 and pumps
        // after each. Without a timer it goes to the end in one step, and a deadline already past
        // gives a step of 0.
        const std::int64_t due = std::min(clock.nextDeadline().value_or(end), end);
        clock.advance(static_cast<int>(std::max<std::int64_t>(due - clock.elapsedMs(), 0)));
        pump();
    }
}

AppFixture::Progress AppFixture::progress() const {
    Progress p;
    if (standins_) {
        const auto& log = standins_->game().received();
        // Pings are left out of the packet and event counts but remain in the byte and traffic
        // counters, which have to show everything either end may still have to read.
        p.serverPackets = static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [](const auto& r) {
            return !IdlePing::is(r);
        }));
        p.accepted = standins_->game().accepted();
        p.webRequests = standins_->web().requests().size();
    }
    if (link_) {
        p.clientEvents = link_->log.size() - IdlePing::answers(*link_);
        // The engine goes with the app that made it; a test that takes the app down keeps the log.
        const auto* made = kestoria::GameApp::Instance();
        // Only addresses are compared here, so bytesSent() is not called on an engine that
        // belonged to an earlier app.
        if (made && &made->commandController().socket() == &link_->engine) p.clientSent = link_->engine.bytesSent();
    }
    if (standins_) p.serverTraffic = standins_->game().traffic();
    p.linked = linked();
    return p;
}

bool AppFixture::linked() const {
    const auto* made = kestoria::GameApp::Instance();
    return made && made->commandController().socket().Connected();
}

bool AppFixture::waitingOnIo() const {
    const auto* made = kestoria::GameApp::Instance();
    return platform::WebRequest::pending() > 0 || (made && made->commandController().socket().Connecting());
}

void AppFixture::ping() {
    // A link that drops meanwhile takes the ping with it.
    if (!IdlePing::roundTrip(*link_, clock, WAIT_MS, [&] { return !linked(); })) {
        ADD_FAILURE() << "the stand-in game server did not answer the ping";
    }
    // Taken after the round trip, so the ping's own bytes are part of the baseline and do not call
    // for another ping.
    pinged_ = progress();
}

std::vector<ReceivedPacket> AppFixture::packets() const {
    std::vector<ReceivedPacket> out;
    for (const auto& p : standins_->game().received()) {
        if (!IdlePing::is(p)) out.push_back(p);
    }
    return out;
}

AppFixture::Lines AppFixture::requests() const {
    Lines out;
    const auto all = packets();
    // packetsSeen_ is an index into the list without pings, so it must be compared with packets()
    // and not with the server's raw record.
    for (std::size_t i = packetsSeen_; i < all.size(); ++i) {
        out.push_back(commandName(all[i].command1, all[i].command2));
    }
    return out;
}

AppFixture::Lines AppFixture::sent(std::uint32_t c1, std::uint32_t c2) const {
    Lines out;
    const auto all = packets();
    for (std::size_t i = packetsSeen_; i < all.size(); ++i) {
        if (all[i].is(c1, c2)) out.push_back(all[i].fields.toString());
    }
    return out;
}

void AppFixture::clear() {
    if (recorder_) recorder_->clear();
    // Before prepare() there is no server to ask, and the mark starts at 0.
    packetsSeen_ = standins_ ? packets().size() : 0;
}

std::optional<std::string> AppFixture::alert() const {
    const auto& shown = kestoria::AlertController::Instance();
    if (!shown->stage() || !shown->messageField()) return std::nullopt;
    return ui.textOf(*shown->messageField());
}

std::optional<std::string> AppFixture::box() const {
    const auto& board = kestoria::SimpleAlertTip::getInstance().board();
    if (!board->stage()) return std::nullopt;
    const auto text = ui.find(*board, "tipsTxt");
    // A box on the stage without its text field gives an empty string, while no value means that
    // no box is showing.
    return text ? ui.textOf(*text) : std::string();
}

AppFixture::Lines AppFixture::opened() { return platform::Browser::opened(); }

}  // namespace testsupport
