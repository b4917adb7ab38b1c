#include "platform/input/TextEntryLayer.h"

#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayChanges.h"
#include "platform/input/TextEntryTarget.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace platform {

TextEntryLayer& TextEntryLayer::instance() {
    static TextEntryLayer layer = [] {
        SingletonReset::add([] { instance() = TextEntryLayer(); });
        return TextEntryLayer();
    }();
    return layer;
}

void TextEntryLayer::changed() { DisplayChanges::changed(); }

bool TextEntryLayer::attached(const TextEntryTarget* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target; });
}

void TextEntryLayer::prune() {
    std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    if (focused_ && !attached(focused_)) focused_ = nullptr;
}

void TextEntryLayer::attach(TextEntryTarget& target, std::weak_ptr<void> alive) {
    detach(target);
    entries_.push_back({&target, std::move(alive)});
    changed();
}

void TextEntryLayer::detach(const TextEntryTarget& target) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.target == &target; });
    if (focused_ == &target) focused_ = nullptr;
    if (entries_.size() != before) changed();
}

std::vector<TextEntryTarget*> TextEntryLayer::targets() {
    prune();
    std::vector<TextEntryTarget*> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.target);
    return out;
}

void TextEntryLayer::focus(TextEntryTarget* target) {
    prune();
    if (target && !attached(target)) target = nullptr;  // only an attached field takes the keyboard
    if (target) field_.reset();
    if (target == focused_) return;
    focused_ = target;
    changed();
}

void TextEntryLayer::focusField(const std::shared_ptr<TextField>& field) {
    const bool input = field && field->type() == TextFieldType::Input;
    if (input) focus(nullptr);
    if (input) {
        field_ = field;
    } else {
        field_.reset();
    }
}

TextField* TextEntryLayer::focusedField() {
    auto field = field_.lock();
    if (field && (!field->stage() || field->type() != TextFieldType::Input)) {
        field_.reset();
        field.reset();
    }
    return field.get();
}

TextEntryTarget* TextEntryLayer::focused() {
    prune();
    return focused_;
}

bool TextEntryLayer::pointerDown(const Point& at) {
    prune();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->target->viewPort().containsPoint(at)) {
            focus(it->target);
            return true;
        }
    }
    focus(nullptr);
    return false;
}

void TextEntryLayer::type(std::string_view utf8) {
    if (utf8.empty()) return;
    if (auto* t = focused()) {
        t->insertText(utf8);
        changed();
    } else if (auto* f = focusedField()) {
        f->typeText(utf8);
    }
}

void TextEntryLayer::backspace() {
    if (auto* t = focused()) {
        t->deleteBackward();
        changed();
    } else if (auto* f = focusedField()) {
        f->eraseTyped();
    }
}

void TextEntryLayer::pressReturn() {
    if (auto* t = focused()) {
        t->pressReturn();
        changed();
    } else if (auto* f = focusedField(); f && f->multiline()) {
        f->typeText("\r");
    }
}

}  // namespace platform
