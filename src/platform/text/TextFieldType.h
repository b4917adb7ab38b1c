#pragma once

namespace platform {

// Dynamic fields are set by code only; input fields also take what the player types.
enum class TextFieldType { Dynamic, Input };

}  // namespace platform
