#pragma once

#include "views/base/BaseView.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace kestoria {

class IconSeat;

// The talking-head box "dialog.dialogMC": a portrait seat on each side, the text field `megTxt`
// under its mask `maskMC`, and the marker `leaderCoin`. It stands at the origin of whatever it is
// added to; one box serves the run (ViewController::dialogView).
class DialogView : public BaseView {
public:
    static constexpr std::string_view SKIN = "dialog.dialogMC";
    static constexpr std::string_view DEFAULT_LEFT = "dialog.default_Left";
    static constexpr std::string_view DEFAULT_RIGHT = "dialog.default_Right";
    // The side part of a line that stands for the right portrait.
    static constexpr int RIGHT_SIDE = 1;

    DialogView();
    ~DialogView() override;

    // Each seat shows a new instance of its class (empty: the default portrait); both hidden.
    void setImagtes(std::string_view left, std::string_view right);
    // Side 1 shows the right seat alone, any other side the left one alone, mirrored; a face id
    // puts that hero face in the shown seat.
    void showImage(std::string_view side, std::string_view faceId);
    void showIcon(bool visible);
    [[nodiscard]] std::shared_ptr<platform::TextField> textField() const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> maskMC() const;
    void setPostion(double /*x*/, double /*y*/) {}

    [[nodiscard]] IconSeat* leftSeat() const { return left_.get(); }
    [[nodiscard]] IconSeat* rightSeat() const { return right_.get(); }

private:
    std::unique_ptr<IconSeat> left_;
    std::unique_ptr<IconSeat> right_;
};

}  // namespace kestoria
