#pragma once

#include "platform/core/Value.h"

namespace platform {
class TextField;
}

#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// The language table: every visible text of the app comes from it by language id
// ("2012,01001"). An id that is not in the table gives the empty text, never an error.
// Placeholders "{0}", "{1}", ... are filled in one pass, so a parameter that itself contains
// "{1}" is shown as it is. The setters fill a text field as markup and then give its default
// format the default font, which shows from the field's next text on; a null field is ignored.
class Language {
public:
    // Parses the language file (a `lan` element of `item` elements keyed by `id`) and keeps it,
    // replacing any earlier table. A file that does not parse leaves the table empty and gives
    // false.
    static bool setXML(std::string_view text);

    // The text of the item whose id equals `id` exactly (the first such item), with "{n}"
    // replaced by the text form of params[n] for every n below params.size().
    [[nodiscard]] static std::string getLanguage(std::string_view id, const std::vector<platform::Value>& params = {});

    // The text of a language id, filled as getLanguage fills it; the field stops being selectable.
    static void setTxtByLanID(platform::TextField* field, std::string_view id,
                              const std::vector<platform::Value>& params = {});
    // A text from the server or built by a screen; the field's selectability stays as it is.
    static void setTxtByValue(platform::TextField* field, std::string_view text);
    static void setTextWithSelect(platform::TextField* field, std::string_view text);
    // Sets the font of the field's default format to Global::DefaultFont().
    static void setTextFormat(platform::TextField* field);
};

}  // namespace kestoria
