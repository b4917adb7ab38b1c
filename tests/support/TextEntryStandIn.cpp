/*
 * Keeps a text that the layer edits through the target's methods, attached from constructor to
 * destructor. Lengths are in UTF-16 units; setText skips the limit and tells the layer of the
 * change.
 */
#include "support/TextEntryStandIn.h"

#include "platform/core/Utf16.h"
#include "platform/input/TextEntryLayer.h"

#include <algorithm>

namespace testsupport {

TextEntryStandIn::TextEntryStandIn(const platform::Rectangle& viewPort, std::size_t maxChars,
                                   platform::TextEntryLook look)
    : viewPort_(viewPort), maxChars_(maxChars), look_(std::move(look)) {
    platform::TextEntryLayer::instance().attach(*this, lifeToken());
}

TextEntryStandIn::~TextEntryStandIn() { platform::TextEntryLayer::instance().detach(*this); }

void TextEntryStandIn::insertText(std::string_view utf8) {
    // The min keeps the unsigned subtraction from wrapping when setText left too much. With a
    // limit of 16 and 14 units held, two more fit.
    const std::size_t room = maxChars_ - std::min(maxChars_, platform::utf16::length(text_));
    text_ += platform::utf16::slice(utf8, 0, room);
}

void TextEntryStandIn::deleteBackward() {
    const std::size_t n = platform::utf16::length(text_);
    if (n == 0) return;
    const auto units = platform::utf16::fromUtf8(text_);
    // Lowering the cut to a boundary avoids splitting a surrogate pair.
    text_ = platform::utf16::slice(text_, 0, platform::utf16::floorBoundary(units, n - 1));
}

void TextEntryStandIn::pressReturn() {
    ++returns_;
    if (look_.multiline) insertText("\n");
}

void TextEntryStandIn::setText(std::string text) {
    text_ = std::move(text);
    platform::TextEntryLayer::changed();
}

}  // namespace testsupport
