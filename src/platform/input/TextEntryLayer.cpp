/*
 * Keeps the attached fields in stacking order plus one focus pointer, and passes keyboard input to
 * the field it names. Targets are raw pointers paired with liveness tokens, so prune() has to run
 * before one is called or handed out; the key methods get this by going through focused(). An
 * attached focus is vouched for by its list entry, a stage focus by focusedAlive_, and
 * focusedOnStage_ tells which applies.
 */
#include "platform/input/TextEntryLayer.h"

#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayChanges.h"
#include "platform/system/Clipboard.h"

#include <algorithm>

namespace platform {

TextEntryLayer& TextEntryLayer::instance() {
    static TextEntryLayer layer = [] {
        // The reset assigns a new layer to the same static object, so references obtained earlier
        // stay valid.
        SingletonReset::add([] { instance() = TextEntryLayer(); });
        return TextEntryLayer();
    }();
    return layer;
}

void TextEntryLayer::changed() { DisplayChanges::changed(); }

void TextEntryLayer::changed(const Rectangle& box) { DisplayChanges::boxChanged(box); }

bool TextEntryLayer::attached(const TextEntryTarget* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target; });
}

void TextEntryLayer::prune() {
    std::erase_if(entries_, [](const Entry& e) { return e.alive.expired(); });
    if (!focused_) return;
    // Expired entries are already gone here, so being in the list means being alive. This must be
    // settled before takesKeys(), which is called through the raw pointer; the short-circuit below
    // skips that call for a field that is gone.
    const bool held = focusedOnStage_ ? !focusedAlive_.expired() : attached(focused_);
    if (!held || !focused_->takesKeys()) {
        focused_ = nullptr;
        focusedOnStage_ = false;
    }
}

void TextEntryLayer::attach(TextEntryTarget& target, std::weak_ptr<void> alive) {
    // Keeps one entry per target: attaching again moves the field to the top, and takes away the
    // focus it held as an attached field.
    detach(target);
    entries_.push_back({&target, std::move(alive)});
    changed();
}

void TextEntryLayer::detach(const TextEntryTarget& target) {
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.target == &target; });
    // A stage focus does not depend on the list, so it survives a detach.
    if (focused_ == &target && !focusedOnStage_) focused_ = nullptr;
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
    // Repeating the current focus reports no display change. A target focused as a stage field
    // goes on, so that its list entry vouches for it from now on.
    if (target == focused_ && !focusedOnStage_) return;
    focused_ = target;
    focusedOnStage_ = false;
    focusedAlive_.reset();
    changed();
}

void TextEntryLayer::focusOnStage(TextEntryTarget& target, std::weak_ptr<void> alive) {
    prune();
    if (focused_ == &target && focusedOnStage_) return;
    focused_ = &target;
    focusedOnStage_ = true;
    focusedAlive_ = std::move(alive);
    changed();
}

TextEntryTarget* TextEntryLayer::focused() {
    prune();
    return focused_;
}

bool TextEntryLayer::pointerDown(const Point& at) {
    prune();
    // Searched from the back, so where viewports overlap the topmost field takes the press.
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
    if (auto* t = focused(); t && !utf8.empty()) t->insertText(utf8);
}

void TextEntryLayer::backspace() {
    if (auto* t = focused()) t->deleteBackward();
}

void TextEntryLayer::pressReturn() {
    if (auto* t = focused()) t->pressReturn();
}

void TextEntryLayer::moveCaret(CaretMove move) {
    if (auto* t = focused()) t->moveCaret(move);
}

void TextEntryLayer::paste() { type(Clipboard::text()); }

}  // namespace platform
