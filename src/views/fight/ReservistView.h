#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"
#include "views/component/Countdown.h"

#include <memory>
#include <string_view>

namespace kestoria {

class TextButton;

// The reservist panel of the gold-mine war map over its `reservistMc`: reservists of their
// capacity, defence, and the mining and move cooldowns counted down on the one-second ticker.
// The texts and the two flags the map reads change only on ticks; each count leaves the ticker
// the tick after it has run out. Its enlist button opens the army window's enlist tab.
class ReservistView final : public BaseComponet {
public:
    static constexpr int ENLIST_TAB = 1;

    explicit ReservistView(std::shared_ptr<platform::Sprite> skin);
    ~ReservistView() override;

    // Fields 6 to 10 of the war state: reservists, capacity, defence, and the server times at
    // which mining and moving are allowed again.
    void showData(const platform::Value& data);

    // True while the mining or the move cooldown runs.
    bool _isGoldCD = false;
    bool _isMoveCD = false;

    [[nodiscard]] TextButton* soldierButton() const { return soldierBtn_.get(); }

    void destroy() override;

private:
    // One cooldown's text and flag: the time while some is left, else nothing.
    void showCooldown(std::string_view field, double seconds, bool& running);

    // Drawn first by a tick, before it is lowered; a spent count stays at 0 for one tick.
    static constexpr Countdown::Options COOLDOWN{Countdown::FirstDraw::AtFirstTick, Countdown::Order::DrawThenLower,
                                                 Countdown::EndRule::HeldAtZero, Countdown::Rounding::None,
                                                 Countdown::ANY_COUNT};

    std::unique_ptr<TextButton> soldierBtn_;
    Countdown goldSeconds_{*this, COOLDOWN, [this](double s) { showCooldown("goldTxtCD", s, _isGoldCD); },
                           [this] { showCooldown("goldTxtCD", 0, _isGoldCD); }};
    Countdown moveSeconds_{*this, COOLDOWN, [this](double s) { showCooldown("moveTxtCD", s, _isMoveCD); },
                           [this] { showCooldown("moveTxtCD", 0, _isMoveCD); }};
};

}  // namespace kestoria
