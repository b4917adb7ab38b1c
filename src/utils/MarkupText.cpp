#include "utils/MarkupText.h"

namespace kestoria {

std::string MarkupText::escape(std::string_view typed) {
    std::string out;
    out.reserve(typed.size());
    for (const char c : typed) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace kestoria
