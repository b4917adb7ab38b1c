/*
 * Puts battle effects over the field and takes them off again by kind. Each effect goes through
 * place(), which creates the clip, adds it to the field and, unless it is a lasting one, files it
 * in the list of its kind. A frame hook or a tween's completion then calls clear() for that kind.
 * Those callbacks hold a life token and do nothing once it has expired, as a clip or tween may
 * still fire after this object is gone.
 */
#include "views/fight/FightOverlays.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/CodeName.h"
#include "utils/ObjectUtils.h"

#include <string>

namespace kestoria {

namespace {

constexpr std::string_view PREFIX = "effect_";
constexpr std::string_view PROJECTILE_CODE = "4004,0002";
constexpr std::string_view GAIN_CODE = "4008,0001";
constexpr std::string_view LOSS_CODE = "4008,0002";
constexpr std::string_view NORMAL_LASTING_CODE = "4008,0011";
constexpr double TEXT_WIDTH = 125;
constexpr double TEXT_HEIGHT = 20;
constexpr int TEXT_FADE_MS = 500;
constexpr int FLIGHT_MS = 500;
constexpr int NUMBER_RISE_MS = 1000;
constexpr double NUMBER_RISE = 20;

// Two switches are needed: the first covers the object itself, the second its children, which
// would otherwise still catch the pointer.
void letPointerThrough(platform::DisplayObject& object) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(&object)) interactive->setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) container->setMouseChildren(false);
}

// Negates the current scale instead of setting -1, so a clip's own scaling survives; a second call
// would turn it back.
void mirror(platform::DisplayObject& object) { object.setScaleX(-object.scaleX()); }

}  // namespace

FightOverlays::~FightOverlays() { cancel(); }

std::shared_ptr<platform::DisplayObject> FightOverlays::place(std::string_view code, const platform::Point& at,
                                                              Kind kind) {
    auto overlay = ObjectUtils::GetInstanceByClassName(CodeName::of(PREFIX, code));
    overlay->setX(at.x);
    overlay->setY(at.y);
    field_.addChild(overlay);
    // KINDS is the array's size, not a slot: passed as a kind it means untracked, and indexing
    // with it would run past the end.
    if (kind != KINDS) shown_[kind].push_back(overlay);
    return overlay;
}

void FightOverlays::oneShot(std::string_view code, const platform::Point& at, bool mirrored) {
    const auto overlay = place(code, at, ONE_SHOT);
    if (mirrored) mirror(*overlay);
    overlay->setBlendMode(platform::BlendMode::Screen);
    letPointerThrough(*overlay);
    // Art that is not a movie clip gets no hook and stays until another one-shot finishes or
    // cancel() runs.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(overlay.get())) {
        clip->setFrameHook(clip->totalFrames(), [this, alive = lifeToken()] {
            if (!alive.expired()) clear(ONE_SHOT);
        });
    }
}

void FightOverlays::text(std::string_view code, const platform::Point& at) {
    const auto overlay = place(code, at, TEXT);
    overlay->setWidth(TEXT_WIDTH);
    overlay->setHeight(TEXT_HEIGHT);
    fade(overlay, TEXT, TEXT_FADE_MS, 0);
}

void FightOverlays::projectile(const platform::Point& from, const platform::Point& to, bool mirrored) {
    const auto overlay = place(PROJECTILE_CODE, from, PROJECTILE);
    if (mirrored) mirror(*overlay);
    overlay->setBlendMode(platform::BlendMode::Screen);
    if (auto* clip = dynamic_cast<platform::MovieClip*>(overlay.get())) {
        // The hook lives on the clip, so it holds the clip weakly; a strong pointer would make the
        // clip keep itself alive. It removes this projectile alone, while the list entry stays
        // until a flight's end clears the kind.
        clip->setFrameHook(PROJECTILE_OFF_FRAME, [weak = std::weak_ptr(overlay)] {
            const auto self = weak.lock();
            if (!self) return;
            if (auto* shot = dynamic_cast<platform::MovieClip*>(self.get())) shot->stop();
            ObjectUtils::removeSelf(self.get());
        });
    }
    platform::TweenVars flight{{{platform::TweenProperty::x(), to.x}, {platform::TweenProperty::y(), to.y}}};
    flight.onComplete = [this, alive = lifeToken()] {
        if (!alive.expired()) clear(PROJECTILE);
    };
    platform::Tween::to(overlay, FLIGHT_MS, std::move(flight));
}

void FightOverlays::number(std::int64_t change, const platform::Point& at) {
    // Zero counts as a gain and reads "+0"; -250 takes the loss overlay and reads "-250".
    const bool gain = change >= 0;
    const auto overlay = place(gain ? GAIN_CODE : LOSS_CODE, at, NUMBER);
    if (auto* box = dynamic_cast<platform::DisplayObjectContainer*>(overlay.get())) {
        if (auto* value = dynamic_cast<platform::TextField*>(box->getChildByName("text_value").get())) {
            // |d| of a 64-bit change that came from one 32-bit value cannot overflow.
            value->setText(gain ? "+" + std::to_string(change) : "-" + std::to_string(-change));
        }
    }
    fade(overlay, NUMBER, NUMBER_RISE_MS, NUMBER_RISE);
}

std::shared_ptr<platform::DisplayObject> FightOverlays::lasting(std::string_view code, const platform::Point& at) {
    // Untracked, so neither clear() nor cancel() reaches it: the caller must keep the returned
    // pointer to take the effect off.
    auto overlay = place(code, at, KINDS);
    if (code != NORMAL_LASTING_CODE) overlay->setBlendMode(platform::BlendMode::Screen);
    letPointerThrough(*overlay);
    return overlay;
}

void FightOverlays::fade(const std::shared_ptr<platform::DisplayObject>& overlay, Kind kind, int ms, double rise) {
    platform::TweenVars vars{{{platform::TweenProperty::alpha(), 0}}};
    // y grows downwards, so rising subtracts: from y 100 with a rise of 20 the overlay ends at 80.
    // A zero rise leaves y out of the tween.
    if (rise != 0) vars.to.push_back({platform::TweenProperty::y(), overlay->y() - rise});
    vars.ease = platform::Ease::circIn;
    vars.onComplete = [this, kind, alive = lifeToken()] {
        if (!alive.expired()) clear(kind);
    };
    platform::Tween::to(overlay, ms, std::move(vars));
}

void FightOverlays::clear(Kind kind) {
    // The list is emptied before any clip is touched, and the local copy keeps the clips alive
    // through the loop, even when one clip's own hook started this call.
    auto overlays = std::move(shown_[kind]);
    shown_[kind].clear();
    for (const auto& overlay : overlays) {
        if (auto* clip = dynamic_cast<platform::MovieClip*>(overlay.get())) {
            clip->stop();
            clip->clearFrameHook(clip->totalFrames());
            // Both hook frames are cleared whatever the kind: the last frame is set by oneShot(),
            // the other by projectile().
            clip->clearFrameHook(PROJECTILE_OFF_FRAME);
        }
        platform::Tween::killTweensOf(*overlay);
        ObjectUtils::removeSelf(overlay.get());
    }
}

void FightOverlays::cancel() {
    for (int kind = 0; kind < KINDS; ++kind) clear(static_cast<Kind>(kind));
}

}  // namespace kestoria
