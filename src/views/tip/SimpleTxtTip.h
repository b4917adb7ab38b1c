#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class Sprite;
class TextField;
}  // namespace platform

namespace kestoria {

// A floating text: its board rises 50 pixels while it fades in (0.5 s), then fades out (2 s)
// and leaves its parent. The shared instance floats one text at a time, a new text restarting
// it in its new place; showMsg gives every text a board of its own.
class SimpleTxtTip final : public platform::Lifetime {
public:
    static constexpr std::uint32_t RED = 0xFF0000;
    static constexpr int RISE_MS = 500;
    static constexpr int FADE_MS = 2000;
    static constexpr double RISE = 50;

    static SimpleTxtTip& getInstance();
    // A new floating text on a board of its own.
    static std::shared_ptr<SimpleTxtTip> showMsg(std::string_view text, double x = 480, double y = 320,
                                                 const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr,
                                                 int delayMs = 0, std::uint32_t color = RED);

    SimpleTxtTip();
    SimpleTxtTip(const SimpleTxtTip&) = delete;
    SimpleTxtTip& operator=(const SimpleTxtTip&) = delete;

    // Floats the text with its middle on (x, y), on top of `parent` or of the root container.
    void showMSG(std::string_view text, double x = 500, double y = 300,
                 const std::shared_ptr<platform::DisplayObjectContainer>& parent = nullptr,
                 const std::function<void()>& callback = {}, int delayMs = 0, std::uint32_t color = RED);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& board() const { return board_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& field() const { return field_; }

private:
    std::shared_ptr<platform::Sprite> board_;
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace kestoria
