#pragma once

#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

// Puts a one-line text into its field so that it is read whole or visibly shortened, never cut
// at the box's edge: the size steps down from `size` to `smallest` until the text fits, and a
// text still too wide at the smallest size ends in "…" after its last whole character that
// leaves room for it.
class TextFit {
public:
    static void fitLine(platform::TextField& field, std::string_view text, double size, double smallest);
};

}  // namespace kestoria
