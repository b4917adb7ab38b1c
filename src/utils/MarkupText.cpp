/*
 * Escapes typed text with the platform's escaper first and replaces apostrophes after, so the "&"
 * of "&#39;" is not escaped again.
 */
#include "utils/MarkupText.h"

#include "platform/text/HtmlEntities.h"

namespace kestoria {

std::string MarkupText::escape(std::string_view typed) {
    std::string out;
    for (const char c : platform::HtmlEntities::escape(typed)) {
        if (c == '\'') {
            out += "&#39;";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace kestoria
