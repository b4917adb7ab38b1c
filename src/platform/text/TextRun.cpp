/*
 * Converts line breaks in one pass: a "\r" right before "\n" is skipped, and the "\n" then becomes
 * the single "\r".
 */
#include "platform/text/TextRun.h"

namespace platform {

std::string TextRun::fieldBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i] == '\n' ? '\r' : text[i]);
    }
    return out;
}

}  // namespace platform
