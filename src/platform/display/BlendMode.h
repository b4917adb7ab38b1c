#pragma once

namespace platform {

// How a display object is composed over what lies beneath it; the window back end applies it.
// Screen brightens: each channel becomes 1 - (1 - below) * (1 - object).
enum class BlendMode { Normal, Screen };

}  // namespace platform
