#pragma once

#include "platform/text/FontMeasurer.h"

namespace platform {

// The measurer that text fields use: the installed fonts of the Debian face table.
class Fonts {
public:
    [[nodiscard]] static FontMeasurer& measurer();
};

}  // namespace platform
