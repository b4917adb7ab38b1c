#pragma once

#include "platform/text/FontMeasurer.h"

namespace platform {

class FontFiles;

// The measurer that text fields use: the installed fonts of the Debian face table; and its
// font files, which the window draws texts with.
class Fonts {
public:
    [[nodiscard]] static FontMeasurer& measurer();
    [[nodiscard]] static FontFiles& files();
};

}  // namespace platform
