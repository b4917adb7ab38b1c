#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class BaseView;

// The amount fields of the maid's set-up dialogs: a skin's text field made an input that takes
// digits only, at most `maxChars` of them (0: no limit), starting with `start`.
class DigitInput {
public:
    [[nodiscard]] static std::shared_ptr<platform::TextField> on(const BaseView& view, std::string_view name,
                                                                 int maxChars = 0, std::string_view start = {});
    // The whole number the field holds; 0 for an empty or missing field.
    [[nodiscard]] static std::int32_t value(const platform::TextField* field);
    // The digits the field holds, possibly none.
    [[nodiscard]] static std::string text(const platform::TextField* field);
};

}  // namespace kestoria
