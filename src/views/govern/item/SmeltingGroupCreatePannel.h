#pragma once

#include "views/component/BaseComponet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class TextField;
}  // namespace platform

namespace kestoria {

class RadioButton;
class SmallIconSeat;
class TextButton;

// The panel that creates a smelting team (child create_mc of the team smelting panel): the two
// paid modes with their ruby prices, a number typed in digits, and Create, which asks for a team
// smelting the ore picked on the smelting tab. Back does nothing yet.
class SmeltingGroupCreatePannel : public BaseComponet {
public:
    static constexpr std::string_view MODE_GROUP = "smelting_mode";

    explicit SmeltingGroupCreatePannel(std::shared_ptr<platform::Sprite> clip);
    ~SmeltingGroupCreatePannel() override;

    // 0 without a mode, 1 advanced, 2 deluxe.
    [[nodiscard]] std::int32_t mode() const;
    // The typed whole number: empty 0, capped at the largest 32-bit integer.
    [[nodiscard]] std::int32_t typedNumber() const;

    [[nodiscard]] TextButton* createButton() const { return _createBtn.get(); }
    [[nodiscard]] TextButton* backButton() const { return _backBtn.get(); }
    [[nodiscard]] RadioButton* modeButton(int mode) const { return _modes[static_cast<std::size_t>(mode - 1)].get(); }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& input() const { return _input; }

    void destroy() override;

private:
    void create();

    std::array<std::unique_ptr<RadioButton>, 2> _modes;
    std::array<std::unique_ptr<SmallIconSeat>, 2> _rubyIcons;
    std::unique_ptr<TextButton> _backBtn;
    std::unique_ptr<TextButton> _createBtn;
    std::shared_ptr<platform::TextField> _input;
};

}  // namespace kestoria
