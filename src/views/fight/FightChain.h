#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Value.h"
#include "views/base/ScreenKit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kestoria {

class SocketEnginePackageEvent;

// The one road from a screen's attack to its battle and back, for the conquest and region
// screens and the lists of recorded fights. An arming names the attack (a request and the app
// event its success raises) or a fight already fought, and the caller's way back:
//   idle --attack(request, take event)--> taking: the request sent
//   taking --take event--> fetching: 202/9 [SystermProxy::fightId] sent
//   idle --watch(fight id)--> fetching (the id becomes SystermProxy::fightId)
//   fetching --EVENT_GET_FIGHT_DATA_SUCESSES--> playing: ViewController::showFight(fightData)
//   playing --EVENT_FIGHT_EXIT--> idle, then the way back, once
//   taking | fetching --the awaited reply handled without its event (a failure)--> idle
// A new arming replaces the chain there is; the replaced one's way back never runs. The chain
// outlives the screen that armed it and listens only for the step it stands on, so a failed or
// replaced chain has no listener left to play a battle or run a way back.
class FightChain final : public platform::Lifetime, public ScreenKit {
public:
    enum class State { Idle, Taking, Fetching, Playing };
    using WayBack = std::function<void()>;

    static FightChain& instance();
    FightChain(const FightChain&) = delete;
    FightChain& operator=(const FightChain&) = delete;

    // Sends the attack command1/command2 with its fields; its reply raises `takeEvent` when the
    // attack was made, with the fight's id stored.
    void attack(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                std::string_view takeEvent, WayBack wayBack);
    // The battle of a fight already fought.
    void watch(const std::string& fightId, WayBack wayBack);
    // Back to idle without a way back.
    void disarm();

    [[nodiscard]] State state() const { return state_; }

private:
    FightChain() = default;

    // Listens for the step's event and for the reply that should raise it.
    void await(State state, std::string_view event, std::uint32_t command1, std::uint32_t command2);
    void stopListening();
    void fetch();
    void onTaken();
    void onRecord();
    void onExit();
    void onPackage(SocketEnginePackageEvent& event);

    State state_ = State::Idle;
    std::string event_;
    std::uint32_t awaited1_ = 0;
    std::uint32_t awaited2_ = 0;
    WayBack wayBack_;
};

}  // namespace kestoria
