#pragma once

#include "platform/core/Lifetime.h"
#include "platform/geom/Point.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Tween;
}  // namespace platform

namespace kestoria {

// The effects a battle puts over its field, named "effect_" + step code (first comma made "_"),
// missing art shown as the placeholder. Four kinds are kept apart, and within a kind the first to
// finish takes every one of its kind off the field:
//   one-shot effect: at its last frame          text effect: when its 0.5 s fade ends
//   projectile:      when its 0.5 s flight ends  number overlay: when its 1 s rise ends
// (a projectile also takes itself off at its tenth frame). Lasting effects are placed here but
// kept by their unit. cancel() takes every overlay off, with its hook and its tween.
class FightOverlays final : public platform::Lifetime {
public:
    static constexpr int PROJECTILE_OFF_FRAME = 10;

    explicit FightOverlays(platform::DisplayObjectContainer& field) : field_(field) {}
    FightOverlays(const FightOverlays&) = delete;
    FightOverlays& operator=(const FightOverlays&) = delete;
    ~FightOverlays();

    // Screen-blended and letting the pointer through; mirrored for the defender's seats.
    void oneShot(std::string_view code, const platform::Point& at, bool mirrored);
    // Stretched to 125 x 20, never mirrored.
    void text(std::string_view code, const platform::Point& at);
    void projectile(const platform::Point& from, const platform::Point& to, bool mirrored);
    // "+d" on the gain overlay, "-|d|" on the loss overlay.
    void number(std::int64_t change, const platform::Point& at);
    // Screen-blended (normal blending for "4008,0011"), letting the pointer through; its unit
    // keeps it.
    std::shared_ptr<platform::DisplayObject> lasting(std::string_view code, const platform::Point& at);

    void cancel();

private:
    enum Kind { ONE_SHOT, TEXT, PROJECTILE, NUMBER, KINDS };

    std::shared_ptr<platform::DisplayObject> place(std::string_view code, const platform::Point& at, Kind kind);
    void fade(const std::shared_ptr<platform::DisplayObject>& overlay, Kind kind, int ms, double rise);
    // Every overlay of the kind off the field, its hooks and tweens with it: what the first of
    // a kind to finish does.
    void clear(Kind kind);

    platform::DisplayObjectContainer& field_;
    std::array<std::vector<std::shared_ptr<platform::DisplayObject>>, KINDS> shown_;
};

}  // namespace kestoria
