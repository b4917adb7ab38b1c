#pragma once

#include "platform/core/Lifetime.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestoria {

// The blink of a changed value on the head-up display. Each field has at most one blink, which
// runs on the field's frames: every eighth frame the part of the old value that differs from
// the final text blinks (on "/" the two sides are compared apart, so "120/500" towards
// "80/500" blinks only 120), in the field's own colour on frame 8 and in the blink colour on
// frame 16, and so on in turn; once the frames are spent the final text shows as plain text and
// the blink ends. A field that is empty or already shows the final text gets it at once, with no
// blink. A new push on a blinking field ends the old blink without its text.
class TextEffect : public platform::Lifetime {
public:
    // Null is ignored.
    static void push(const std::shared_ptr<platform::TextField>& field, std::string finalText, int frames,
                     std::string_view color);

private:
    struct Blink {
        std::shared_ptr<platform::TextField> field;
        std::string finalText;
        int frames = 0;
        std::string color;
        int count = 1;
        bool colored = false;
    };

    TextEffect();
    static TextEffect& instance();
    // The markup of one blink step from the text shown towards the final text: the blinking
    // part in `color` when `colored`, else in the field's own colour.
    [[nodiscard]] static std::string stepMarkup(std::string_view shown, std::string_view finalText,
                                                std::string_view color, bool colored);
    void start(Blink blink);
    void stop(const platform::TextField* field);
    void onFrame(platform::Event& event);
    [[nodiscard]] Blink* blinkOf(const platform::TextField* field);

    std::vector<Blink> blinks_;
};

}  // namespace kestoria
