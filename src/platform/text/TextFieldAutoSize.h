#pragma once

namespace platform {

// Whether a field's box follows its text, and which edge stays put: the left, the centre or the
// right (a word-wrapped field keeps its width and follows only in height).
enum class TextFieldAutoSize { None, Left, Center, Right };

}  // namespace platform
