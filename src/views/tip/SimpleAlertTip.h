#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class TextField;
class Timer;
}  // namespace platform

namespace kestoria {

class TextButton;

// The toast: a red message box that closes itself when its timer first fires (2000 ms after it
// opened) or when its close button is tapped. A new text while it is shown replaces the text
// and keeps the first timer, so it never lengthens the toast; an empty text shows nothing.
//   hidden --text--> shown (timer runs) --timer | close tap--> hidden
class SimpleAlertTip final : public platform::Lifetime {
public:
    static constexpr int DELAY_MS = 2000;
    static constexpr std::uint32_t RED = 0xFF0000;
    // Between the board and the native entries it moves clear of.
    static constexpr double ENTRY_GAP = 8;

    static SimpleAlertTip& getInstance();
    // The toast with its defaults: red, 2000 ms, centred on the stage.
    static void showMsg(std::string_view text);

    ~SimpleAlertTip();
    SimpleAlertTip(const SimpleAlertTip&) = delete;
    SimpleAlertTip& operator=(const SimpleAlertTip&) = delete;

    // On top of `parent` (the root container when none), centred on width x height, then moved
    // above (else below) the attached native entries it would lie under.
    void showMSG(std::string_view text, double width = 960, double height = 640,
                 const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr,
                 const std::function<void()>& callback = {}, int delayMs = DELAY_MS, std::uint32_t color = RED);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& board() const { return board_; }
    [[nodiscard]] bool shown() const { return timer_ != nullptr; }

private:
    SimpleAlertTip();
    void keepClearOfEntries(double height);
    void close();

    std::shared_ptr<platform::Sprite> board_;
    std::shared_ptr<platform::TextField> text_;
    std::unique_ptr<TextButton> closeBtn_;
    int delayMs_ = DELAY_MS;
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace kestoria
