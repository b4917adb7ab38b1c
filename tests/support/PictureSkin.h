#pragma once

#include "support/TempFolder.h"

#include <string>

namespace testsupport {

// An assets folder holding a skin class "pic.Half" (a 40 x 40 image of icons/half.svg at 100,100,
// tinted red), whose picture is white on its left half and empty on its right, loaded into the
// asset library; and the picture's expected colours at stage points.
class PictureSkin {
public:
    static constexpr int LEFT = 100;
    static constexpr int TOP = 100;
    static constexpr int SIZE = 40;
    static constexpr unsigned TINT = 0xFF0000;

    PictureSkin();

    [[nodiscard]] const TempFolder& assets() const { return assets_; }

private:
    TempFolder assets_;
};

}  // namespace testsupport
