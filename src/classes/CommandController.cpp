#include "classes/CommandController.h"

#include "Global.h"
#include "classes/GameApp.h"

#include "commands/Received_100.h"
#include "commands/Received_200.h"
#include "commands/Received_201.h"
#include "commands/Received_202.h"
#include "commands/Received_203.h"
#include "commands/Received_204.h"
#include "commands/Received_205.h"
#include "commands/Received_206.h"
#include "commands/Received_207.h"
#include "commands/Received_208.h"
#include "commands/Received_209.h"
#include "commands/Received_300.h"
#include "commands/Received_301.h"
#include "commands/Received_302.h"
#include "commands/Received_303.h"
#include "commands/Received_304.h"
#include "commands/Received_305.h"
#include "commands/Received_306.h"
#include "commands/Received_999.h"
#include "net/CommandCodes.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "utils/FieldReader.h"
#include "utils/TimerController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace kestoria {

using namespace CommandCodes;

namespace {

constexpr const char* LOADING_TEXT = "loading......";

CommandController::OverlayHook& overlayHook() {
    static CommandController::OverlayHook hook = nullptr;
    [[maybe_unused]] static const bool resetRegistered =
        (platform::SingletonReset::add([] { overlayHook() = nullptr; }), true);
    return hook;
}

struct HandlerRow {
    std::uint32_t command1;
    CommandClass handlerClass;
};

// The families the client handles, registered in this order.
constexpr std::array<HandlerRow, 19> HANDLERS{{
    {Clock::FAMILY, &newCommand<Received_100>},  // server clock
    {Player::FAMILY, &newCommand<Received_200>},  // login, player and cooldowns
    {Chat::FAMILY, &newCommand<Received_201>},  // chat
    {World::FAMILY, &newCommand<Received_202>},  // world, regions, conquest and teams
    {Building::FAMILY, &newCommand<Received_203>},  // buildings
    {Hero::FAMILY, &newCommand<Received_204>},  // heroes, training and power-up
    {Collection::FAMILY, &newCommand<Received_205>},  // governing and recruitment
    {Army::FAMILY, &newCommand<Received_206>},  // technologies and formations
    {Store::FAMILY, &newCommand<Received_207>},  // equipment, warehouse, shop and enchanting
    {Task::FAMILY, &newCommand<Received_208>},  // quests
    {Military::FAMILY, &newCommand<Received_209>},  // rank and slaves
    {Mail::FAMILY, &newCommand<Received_300>},  // mail
    {Guild::FAMILY, &newCommand<Received_301>},  // guild
    {War::FAMILY, &newCommand<Received_302>},  // war lobbies and gold-mine war
    {Maid::FAMILY, &newCommand<Received_303>},  // maids
    {Announcement::FAMILY, &newCommand<Received_304>},  // notice board
    {Govern::FAMILY, &newCommand<Received_305>},  // merchants, zeppelin and smelting
    {Ranking::FAMILY, &newCommand<Received_306>},  // ranking
    {ServerNotice::FAMILY, &newCommand<Received_999>},  // server notice
}};

}  // namespace

CommandController::CommandController(std::unique_ptr<platform::Socket> socket) : _socket(std::move(socket)) {
    _socket.PackageCode = PACKAGE_CODE;
    _socket.addEventListener(SocketEngine::CONNECT, this, &CommandController::onConnect);
    _socket.addEventListener(SocketEngine::DISCONNECT, this, &CommandController::onDisconnect);
    _socket.addEventListener(SocketEngine::RECEIVEPACKAGE, this, &CommandController::onReceivePackage);
    _socket.addEventListener(SocketEngine::IO_ERROR, this, &CommandController::onIoError);
    for (const auto& row : HANDLERS) addCommand(row.command1, row.handlerClass);
    // Registered last and never removed: the ticker runs for the whole run.
    TimerController::getInstance().addTimerHandler(this, &CommandController::onTick);
}

// The tick is not removed here: the ticker drops the handlers of destroyed owners itself, and
// reaching for the ticker could make a new one while a test resets the singletons.
CommandController::~CommandController() = default;

void CommandController::addCommand(std::uint32_t command1, CommandClass handlerClass) {
    const bool known = std::any_of(_commands.begin(), _commands.end(),
                                   [command1](const Entry& e) { return e.command1 == command1; });
    if (known) throw std::logic_error("CommamdId : " + std::to_string(command1) + "has Instance Error!");
    _commands.push_back(Entry{command1, handlerClass, nullptr});
}

bool CommandController::instantiated(std::uint32_t command1) const {
    return std::any_of(_commands.begin(), _commands.end(),
                       [command1](const Entry& e) { return e.command1 == command1 && e.instance; });
}

void CommandController::SendCommand(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                                    bool watch) {
    if (!_socket.Connected()) return;
    _socket.SendPackage2(command1, command2, 0, fields);
    if (watch && !_isCheckRun) armWatchdog();
}

void CommandController::sendSameCommand(std::uint32_t command1, std::uint32_t command2, std::uint32_t commandId,
                                        const platform::Value& fields, bool watch) {
    if (!_socket.Connected()) return;
    _socket.SendPackage2(command1, command2, commandId, fields);
    if (watch) armWatchdog();
}

void CommandController::setOverlayHook(OverlayHook hook) { overlayHook() = hook; }

void CommandController::showOverlay(bool shown) {
    overlayText_ = shown ? LOADING_TEXT : "";
    if (overlayHook()) overlayHook()(shown, overlayText_);
}

void CommandController::sendConnectionLogin() {
    // Never traced: the second field is the password digest.
    SendCommand(Player::FAMILY, Player::CONNECTION_LOGIN,
                platform::Value::array({Global::USER_NAME, Global::USER_PASS, GameApp::SeverCode()}));
}

void CommandController::Login() {
    closed_ = false;
    _socket.Connect(GameApp::ServerHost(), FieldReader::toWhole(platform::Value(GameApp::ServerPort())));
    if (_isLinkRun) showOverlay(true);
}

void CommandController::startAutoLink() {
    if (_isLinkRun || closed_) return;
    _isLinkRun = true;
    if (++_tempLinkCount > _linkCount) {
        _tempLinkCount = seriesAtConnect_ = 0;
        _isLinkRun = false;
        goToSleep();
    } else if (_socket.Connected()) {
        sendConnectionLogin();
    } else {
        Login();
    }
}

void CommandController::goToSleep() {
    showOverlay(false);
    if (sleeping_ || !GameApp::RootCon) {
        sleeping_ = true;
        return;
    }
    sleeping_ = true;
    GameApp::RootCon->addEventListener(platform::MouseEvent::CLICK, this, &CommandController::onSleepTap);
}

void CommandController::onSleepTap() {
    if (GameApp::RootCon) {
        GameApp::RootCon->removeEventListener(platform::MouseEvent::CLICK, this, &CommandController::onSleepTap);
    }
    sleeping_ = false;
    startAutoLink();
}

void CommandController::close() {
    closed_ = true;
    _socket.Disconnect();
    stopWatchdog();
    _isLinkRun = false;
    _tempLinkCount = 0;
    showOverlay(false);
    if (sleeping_ && GameApp::RootCon) {
        GameApp::RootCon->removeEventListener(platform::MouseEvent::CLICK, this, &CommandController::onSleepTap);
    }
    sleeping_ = false;
}

void CommandController::onConnect() {
    if (closed_) {
        _socket.Disconnect();
        return;
    }
    if (_isLinkRun) {
        _isLinkRun = false;
        seriesAtConnect_ = _tempLinkCount;
        _tempLinkCount = 0;
    }
    showOverlay(false);
    if (_socket.Connected()) sendConnectionLogin();
    else startAutoLink();
}

void CommandController::onDisconnect() {
    // A close by the server starts a fresh series. The engine's own close after a failed check
    // is a failed attempt of the series its connection was made in (the attempts before that
    // connect and those made on it since), so a server whose answers always fail their checks
    // gets three attempts and then the sleep, not a reconnection storm.
    _tempLinkCount = _socket.closedOnFailedCheck() ? seriesAtConnect_ + _tempLinkCount : 0;
    seriesAtConnect_ = 0;
    // The attempt in flight is over too.
    _isLinkRun = false;
    startAutoLink();
}

void CommandController::onIoError() {
    showOverlay(false);
    _isLinkRun = false;
    startAutoLink();
}

void CommandController::armWatchdog() {
    _isCheckRun = true;
    _tempCheckCount = 0;
}

void CommandController::stopWatchdog() {
    _isCheckRun = false;
    _tempCheckCount = 0;
}

void CommandController::onReceivePackage(SocketEnginePackageEvent& event) {
    const SocketEnginePackage& package = event.Package;
    // Before the handler runs, so that a request the handler sends arms the watchdog again.
    if (_isCheckRun && package.Command1 != Clock::FAMILY) stopWatchdog();
    // Any answer to the connection login ends the attempt that sent it; a refusal keeps the
    // count, so a series still ends in sleep.
    if (package.Command1 == Player::FAMILY && package.Command2 == Player::CONNECTION_LOGIN) {
        _isLinkRun = false;
        if (FieldReader::succeeded(package.Fields)) _tempLinkCount = seriesAtConnect_ = 0;
    }
    auto entry = std::find_if(_commands.begin(), _commands.end(),
                              [&](const Entry& e) { return e.command1 == package.Command1; });
    if (entry == _commands.end()) return;
    if (!entry->instance) entry->instance = entry->handlerClass();
    // Held by address: a handler that registers a family may move the table's entries.
    ICommandHandler* handler = entry->instance.get();
    handler->execute(package);
}

void CommandController::onTick() {
    if (++_tempTimerCount > _timerCount) {
        _tempTimerCount = 0;
        SendCommand(Clock::FAMILY, Clock::SERVER_TIME, platform::Value::array(), false);
    }
    if (_isCheckRun && ++_tempCheckCount > _checkCount) {
        stopWatchdog();
        // Bytes still waiting for the rest of their packet mean the stream is out of step: a
        // login re-sent on it would never be read. The link goes as after a failed check.
        if (_socket.partReceived()) {
            _socket.dropLink("no reply while a packet is part-received");
            return;
        }
        _isLinkRun = false;
        startAutoLink();
    }
}

}  // namespace kestoria
