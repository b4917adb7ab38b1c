/*
 * Keeps the text and look of a native entry field and reports its viewport to TextEntryLayer when
 * they change, but only while attached. Keyboard edits work at the end of the text and count in
 * UTF-16 units, while text_ itself is UTF-8. After dispose() the field can no longer be attached,
 * given text or typed into.
 */
#include "platform/text/NativeTextEntry.h"

#include "platform/core/Utf16.h"
#include "platform/input/TextEntryLayer.h"

#include <algorithm>

namespace platform {

NativeTextEntry::~NativeTextEntry() { dispose(); }

void NativeTextEntry::changed() { changed(viewPort_); }

void NativeTextEntry::changed(const Rectangle& box) {
    if (attached_) TextEntryLayer::changed(box);
}

void NativeTextEntry::setViewPort(const Rectangle& stageRect) {
    // The old box is reported as well as the new one, since moving away uncovers what lay under
    // it.
    changed(viewPort_);
    viewPort_ = stageRect;
    changed();
}

void NativeTextEntry::setText(std::string text) {
    if (disposed_) return;
    text_ = std::move(text);
    changed();
}

std::string NativeTextEntry::displayedText() const {
    if (!displayAsPassword_) return text_;
    std::string dots;
    for (std::size_t n = utf16::codePoints(text_).size(); n > 0; --n) dots += PASSWORD_DOT;
    return dots;
}

TextEntryLook NativeTextEntry::look() const {
    return {.fontSize = fontSize_,
            .color = color_,
            .bold = fontWeight_ == "bold",
            .align = textAlign_,
            .multiline = multiline_,
            .displayAsPassword = displayAsPassword_};
}

void NativeTextEntry::setDisplayAsPassword(bool on) {
    displayAsPassword_ = on;
    changed();
}

void NativeTextEntry::setFontSize(double size) {
    fontSize_ = size;
    changed();
}

void NativeTextEntry::setColor(std::uint32_t rgb) {
    // Only the low 24 bits are kept: 0xFF112233 becomes 0x112233.
    color_ = rgb & 0xFFFFFF;
    changed();
}

void NativeTextEntry::setFontWeight(std::string weight) {
    fontWeight_ = weight == "bold" ? "bold" : "normal";
    changed();
}

void NativeTextEntry::setTextAlign(std::string align) {
    textAlign_ = align == "center" || align == "right" ? std::move(align) : "left";
    changed();
}

void NativeTextEntry::attach() {
    if (disposed_) return;
    TextEntryLayer::instance().attach(*this, lifeToken());
    attached_ = true;
}

void NativeTextEntry::detach() {
    if (!attached_) return;
    TextEntryLayer::instance().detach(*this);
    attached_ = false;
}

void NativeTextEntry::dispose() {
    if (disposed_) return;
    // Comes before disposed_ is set and the text cleared. The destructor also passes here, so an
    // attached field leaves the layer before it is gone.
    detach();
    disposed_ = true;
    text_.clear();
}

void NativeTextEntry::insertText(std::string_view utf8) {
    if (disposed_) return;
    std::string typed(utf8);
    if (!multiline_) std::erase_if(typed, [](char c) { return c == '\n' || c == '\r'; });
    if (maxChars_ > 0) {
        const std::size_t used = utf16::length(text_);
        // min() keeps the unsigned subtraction from wrapping when code has set a text over the
        // limit. With maxChars 5, a text of 3 units leaves room for 2, and one of 7 for none.
        typed = utf16::slice(typed, 0, maxChars_ - std::min(maxChars_, used));
    }
    if (typed.empty()) return;
    text_ += typed;
    changed();
}

void NativeTextEntry::deleteBackward() {
    if (disposed_ || text_.empty()) return;
    const std::u16string units = utf16::fromUtf8(text_);
    // The cut backs up to the start of a character, so a surrogate pair goes whole: for "a" and a
    // pair, 3 units, it moves from 2 to 1.
    text_ = utf16::toUtf8(std::u16string_view(units).substr(0, utf16::floorBoundary(units, units.size() - 1)));
    changed();
}

void NativeTextEntry::pressReturn() {
    if (multiline_) insertText("\n");
}

}  // namespace platform
