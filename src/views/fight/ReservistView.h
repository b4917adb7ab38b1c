#pragma once

#include "platform/core/Value.h"
#include "views/component/BaseComponet.h"

#include <memory>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class TextButton;

// The reservist panel of the gold-mine war map over its `reservistMc`: reservists of their
// capacity, defence, and the mining and move cooldowns counted down on the one-second ticker.
// The texts and the two flags the map reads change only on ticks; the panel leaves the ticker
// once both counts have run out. Its enlist button opens the army window's enlist tab.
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
    void onTick();

    std::unique_ptr<TextButton> soldierBtn_;
    double goldSeconds_ = 0;
    double moveSeconds_ = 0;
};

}  // namespace kestoria
