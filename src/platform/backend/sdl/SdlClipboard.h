#pragma once

#include "platform/system/Clipboard.h"

#include <functional>

namespace platform {

// The system clipboard through SDL, installed as the clipboard's store while the window is open.
// On X11 each call may read the display connection, so `touched` lets the window take any input
// that came in meanwhile.
class SdlClipboard : public Clipboard::Store {
public:
    explicit SdlClipboard(std::function<void()> touched) : touched_(std::move(touched)) {}

    void setText(std::string_view text) override;
    [[nodiscard]] std::string text() const override;

private:
    std::function<void()> touched_;
};

}  // namespace platform
