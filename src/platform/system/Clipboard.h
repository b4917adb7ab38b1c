#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard's text. Headless it is kept in memory; the window back end hands it on to the
// system clipboard.
class Clipboard {
public:
    static void setText(std::string_view text);
    [[nodiscard]] static std::string text();
};

}  // namespace platform
