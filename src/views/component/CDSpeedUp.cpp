/*
 * Prices and sends the speed-up of a cooldown for the screens listed as callers. ask() works out
 * the price once, puts it into the caller's question and opens the alert; the price shown does not
 * follow the countdown while the alert is open. OK leads to confirm() and then the screen's own
 * step, CANCEL to decline(), whose event makes a CDBar that still offers the speed-up show its
 * button again.
 */
#include "views/component/CDSpeedUp.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "models/protocol/CDProtocol.h"
#include "models/protocol/CMDProtocol.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"
#include "utils/Language.h"
#include "views/AlertController.h"
#include "views/base/ScreenKit.h"

#include <cmath>

namespace kestoria {

using namespace CommandCodes;

namespace {

// The dispatch cooldown has a kind but no price of its own in the table: its screen prices it
// like levy and training, one ruby a started six minutes.
std::int32_t appointCost(double minutes) { return static_cast<std::int32_t>(std::trunc(minutes / 6 + 1)); }

using C = CMDProtocol;

}  // namespace

// The questions: technologies and training have their own, the other four share one.
const CDSpeedUp::Caller CDSpeedUp::TECHNOLOGY{"TechView", CDProtocol::CD_TECHNOLOGY, &CDProtocol::getTechCdCost,
                                              "2012,10043", C::CMD_TECH_COOLDOWN_END};
const CDSpeedUp::Caller CDSpeedUp::TRAINING{"HeroTraingView", CDProtocol::CD_TRAIN, &CDProtocol::getTrainCdCost,
                                            "2012,08034", C::CMD_EXIT_CROPS_MEMBERS};
const CDSpeedUp::Caller CDSpeedUp::ENHANCE{"EnhanceView", CDProtocol::CD_STRENGTHEN, &CDProtocol::getEnhanceCdCost,
                                           "2012,07021", C::CMD_STRENGTH_EQUIP_BLIND};
// 359 seconds left cost 1 and 360 cost 2: appointCost truncates minutes / 6 + 1, so a full six
// minutes already reaches the next price.
const CDSpeedUp::Caller CDSpeedUp::DISPATCH{"DispatchView", CDProtocol::CD_APPOINT, &appointCost, "2012,07021",
                                            C::CMD_ACCREDITAIT_ACCRED};
// Shares its question and command id with DISPATCH; in the request only the kind tells the two
// apart.
const CDSpeedUp::Caller CDSpeedUp::LEVY{"LevyView", CDProtocol::CD_COLLECTION, &CDProtocol::getLevyCdCost,
                                        "2012,07021", C::CMD_ACCREDITAIT_ACCRED};
const CDSpeedUp::Caller CDSpeedUp::SMELTING{"SmeltingView", CDProtocol::CD_SMELTING, &CDProtocol::getSmeltingCdCost,
                                            "2012,07021", C::CMD_TECH_COOLDOWN_END};

const std::array<const CDSpeedUp::Caller*, 6> CDSpeedUp::callers{&TECHNOLOGY, &TRAINING, &ENHANCE,
                                                                 &DISPATCH,   &LEVY,     &SMELTING};

// The division keeps the fraction: 90 seconds reach the price function as 1.5 minutes.
std::int32_t CDSpeedUp::priceOf(const Caller& caller, double secondsLeft) { return caller.price(secondsLeft / 60); }

void CDSpeedUp::ask(const Caller& caller, double secondsLeft, std::function<void()> afterConfirm) {
    const std::string question = Language::getLanguage(caller.questionId, {priceOf(caller, secondsLeft)});
    // The alert's handler keeps this pointer until the player answers, so the caller must outlive
    // the alert, as the static ones do.
    const Caller* asked = &caller;
    AlertController::show(
        question, "", AlertController::OK | AlertController::CANCEL,
        [asked, after = std::move(afterConfirm)] {
            // The request goes out first, so whatever afterConfirm does to the screen comes after
            // it.
            confirm(*asked);
            if (after) after();
        },
        "", &CDSpeedUp::decline);
}

void CDSpeedUp::confirm(const Caller& caller) {
    ScreenKit::requestUnwatched(Player::FAMILY, Player::SPEED_UP, caller.commandId,
                                platform::Value::array({caller.kind, 0}));
}

// Without an app instance there is nothing to raise the event on, and CANCEL then has no effect.
void CDSpeedUp::decline() {
    if (auto* app = GameApp::Instance()) {
        app->dispatchEvent(platform::Event(GameDefine::EVENT_CDBAR_ELIMINATE_COOLDOWN_SUCCESS));
    }
}

}  // namespace kestoria
