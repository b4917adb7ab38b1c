#pragma once

#include "platform/core/Lifetime.h"

#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class Sprite;
class TextField;
}  // namespace platform

namespace kestoria {

class IconButton;

// The message box: its text, centred in a container it is put on, staying until its close
// button takes it off. It has no timer.
class TipsAlert final : public platform::Lifetime {
public:
    static TipsAlert& instance();

    ~TipsAlert();
    TipsAlert(const TipsAlert&) = delete;
    TipsAlert& operator=(const TipsAlert&) = delete;

    // Sets the text; with a container, centres the box in it and puts it on top there.
    void settipsTxt(std::string_view text, const std::shared_ptr<platform::DisplayObjectContainer>& container = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& box() const { return box_; }

private:
    TipsAlert();
    void close();

    std::shared_ptr<platform::Sprite> box_;
    std::shared_ptr<platform::TextField> text_;
    std::unique_ptr<IconButton> closeBtn_;
};

}  // namespace kestoria
