#pragma once

#include "platform/text/TextRun.h"

#include <string>
#include <vector>

namespace platform {

// Writes runs back as field markup, the way a field reports its htmlText: one upper-case P per
// line break, a FONT with every attribute around each run, then A, B, I and U as set; leading
// other than 0 as a TEXTFORMAT around the paragraph. Reading the result back gives the same text.
class HtmlTextWriter {
public:
    [[nodiscard]] static std::string write(const std::vector<TextRun>& runs);
};

}  // namespace platform
