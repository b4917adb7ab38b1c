#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// The language table: every visible text of the app comes from it by language id
// ("2012,01001"). An id that is not in the table gives the empty text, never an error.
// Placeholders "{0}", "{1}", ... are filled in one pass, so a parameter that itself contains
// "{1}" is shown as it is.
class Language {
public:
    // Parses the language file (a `lan` element of `item` elements keyed by `id`) and keeps it,
    // replacing any earlier table. A file that does not parse leaves the table empty.
    static void setXML(std::string_view text);

    // The text of the item whose id equals `id` exactly (the first such item), with "{n}"
    // replaced by the text form of params[n] for every n below params.size().
    [[nodiscard]] static std::string getLanguage(std::string_view id, const std::vector<platform::Value>& params = {});
};

}  // namespace kestoria
