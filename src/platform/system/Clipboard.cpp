#include "platform/system/Clipboard.h"

#include "platform/core/SingletonReset.h"

namespace platform {

namespace {

std::string& held() {
    static std::string text = [] {
        SingletonReset::add([] { held().clear(); });
        return std::string();
    }();
    return text;
}

}  // namespace

void Clipboard::setText(std::string_view text) { held() = text; }

std::string Clipboard::text() { return held(); }

}  // namespace platform
