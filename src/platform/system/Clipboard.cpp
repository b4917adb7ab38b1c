/*
 * Sends clipboard text to the installed store, or else to a string in memory.
 */
#include "platform/system/Clipboard.h"

#include "platform/core/SingletonReset.h"

namespace platform {

namespace {

struct Held {
    std::string text;
    Clipboard::Store* store = nullptr;
};

Held& held() {
    static Held h = [] {
        // Registered on first use, so a singleton reset drops the text and the store pointer
        // together.
        SingletonReset::add([] { held() = {}; });
        return Held{};
    }();
    return h;
}

}  // namespace

void Clipboard::setText(std::string_view text) {
    if (auto* store = held().store) {
        // The copy in memory is not updated here, so uninstalling the store brings back the older
        // text.
        store->setText(text);
    } else {
        held().text = text;
    }
}

std::string Clipboard::text() {
    if (const auto* store = held().store) return store->text();
    return held().text;
}

void Clipboard::setStore(Store* store) { held().store = store; }

}  // namespace platform
