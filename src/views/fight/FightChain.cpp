/*
 * Moves a fight through its steps, with await() as the single place where a step begins: it drops
 * the previous step's listeners, records the new state and listens for the new event. The event
 * handlers start the next step, while onPackage() ends the chain if the awaited reply has come and
 * no handler moved it on.
 */
#include "views/fight/FightChain.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "classes/ModelLocator.h"
#include "classes/ViewController.h"
#include "models/SystermProxy.h"
#include "net/CommandCodes.h"
#include "net/SocketEngine.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/core/SingletonSlot.h"

#include <memory>
#include <utility>

namespace kestoria {

using namespace CommandCodes;

FightChain& FightChain::instance() {
    static platform::SingletonSlot<FightChain> slot;
    return slot.get([] { return std::unique_ptr<FightChain>(new FightChain()); });
}

void FightChain::attack(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                        std::string_view takeEvent, WayBack wayBack) {
    // Comes before wayBack_ is stored, because disarm() clears it.
    disarm();
    if (!GameApp::Instance()) return;
    wayBack_ = std::move(wayBack);
    // Listens before the request is sent, so the reply cannot come ahead of its listener.
    await(State::Taking, takeEvent, command1, command2);
    request(command1, command2, fields);
}

void FightChain::watch(const std::string& fightId, WayBack wayBack) {
    disarm();
    wayBack_ = std::move(wayBack);
    // fetch() reads the id from here, so it is stored first.
    ModelLocator::Instance().systerProxy().fightId = fightId;
    fetch();
}

void FightChain::disarm() {
    stopListening();
    state_ = State::Idle;
    wayBack_ = {};
}

void FightChain::await(State state, std::string_view event, std::uint32_t command1, std::uint32_t command2) {
    stopListening();
    state_ = state;
    event_ = std::string(event);
    // onTaken() replaces this pair through fetch(), so the attack's own reply no longer matches in
    // onPackage() and a successful step is not taken for a failed one.
    awaited1_ = command1;
    awaited2_ = command2;
    auto* app = GameApp::Instance();
    if (!app) return;
    const auto handler = state == State::Taking     ? &FightChain::onTaken
                         : state == State::Fetching ? &FightChain::onRecord
                                                    : &FightChain::onExit;
    listen(event_, handler);
    // Registered after the command controller, so this hears a reply once its handler has run.
    if (state != State::Playing) {
        app->commandController().socket().addEventListener(SocketEngine::RECEIVEPACKAGE, this, &FightChain::onPackage);
    }
}

void FightChain::stopListening() {
    auto* app = GameApp::Instance();
    if (!app || event_.empty()) return;
    // All three handlers are removed, so this need not know which one the step had used.
    for (const auto handler : {&FightChain::onTaken, &FightChain::onRecord, &FightChain::onExit}) {
        unlisten(event_, handler);
    }
    app->commandController().socket().removeEventListener(SocketEngine::RECEIVEPACKAGE, this, &FightChain::onPackage);
    event_.clear();
}

void FightChain::fetch() {
    await(State::Fetching, GameDefine::EVENT_GET_FIGHT_DATA_SUCESSES, World::FAMILY, World::BATTLE_RECORD);
    const auto& fightId = ModelLocator::Instance().systerProxy().fightId;
    request(World::FAMILY, World::BATTLE_RECORD, platform::Value::array({fightId.value_or("")}));
}

void FightChain::onTaken() { fetch(); }

void FightChain::onRecord() {
    // Listens before the battle is shown, so an early exit is heard. The zeros stand for no
    // awaited reply, as this step has no package listener.
    await(State::Playing, GameDefine::EVENT_FIGHT_EXIT, 0, 0);
    ViewController::Instance().showFight(ModelLocator::Instance().systerProxy().fightData);
}

void FightChain::onExit() {
    // Moved out before disarm() clears it and called last, when the chain is idle, so the way back
    // may itself start a new attack.
    const WayBack back = std::move(wayBack_);
    disarm();
    if (back) back();
}

void FightChain::onPackage(SocketEnginePackageEvent& event) {
    // The awaited reply's handler has run and did not move the chain on: the step failed.
    if (event.Package.Command1 == awaited1_ && event.Package.Command2 == awaited2_) disarm();
}

}  // namespace kestoria
