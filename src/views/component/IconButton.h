#pragma once

#include "views/component/BaseButton.h"

namespace kestoria {

// A button whose states are colour filters on a skin that stays on frame 1 (icons, page arrows,
// list rows): hover brightens, disabled greys, and a press keeps the hover look. While
// disabled no state changes the look.
class IconButton : public BaseButton {
public:
    using Values = platform::ColorMatrixFilter::Values;
    static constexpr Values Matrix_Over = {1.5, 0, 0, 0, -16.75, 0, 1.5, 0, 0, -16.75,
                                           0, 0, 1.5, 0, -16.75, 0, 0, 0, 1, 0};
    // Also the disabled look of one-frame text buttons and of arrow labels.
    static constexpr Values Matrix_Default = {0.5, 0, 0, 0, -18.25, 0, 0.5, 0, 0, -18.25,
                                              0, 0, 0.5, 0, -18.25, 0, 0, 0, 1, 0};

    using BaseButton::BaseButton;

    void setCurrStatus(int status) override;
    // The flag, then no filter (enabled) or the grey one; the frame stays.
    void setEnabled(bool on) override;
};

}  // namespace kestoria
