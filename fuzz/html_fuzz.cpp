// Feeds arbitrary markup to the field markup parser, checks that the markup written back from
// its runs reads back as the same text, and lays it out in a text field with the real fonts.
#include "platform/text/HtmlTextParser.h"
#include "platform/text/HtmlTextWriter.h"
#include "platform/text/TextField.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string textOf(const std::vector<platform::TextRun>& runs) {
    std::string text;
    for (const auto& r : runs) text += r.text;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const auto base = platform::TextFormat::fieldDefaults();
    const auto runs = platform::HtmlTextParser::parse(markup, base);
    const auto again = platform::HtmlTextParser::parse(platform::HtmlTextWriter::write(runs), base);
    if (textOf(again) != textOf(runs)) std::abort();

    auto field = std::make_shared<platform::TextField>();
    field->setWordWrap(size % 2 == 0);
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setHtmlText(markup);
    (void)field->textWidth();
    (void)field->getCharIndexAtPoint(10, 10);
    (void)field->htmlText();
    return 0;
}
