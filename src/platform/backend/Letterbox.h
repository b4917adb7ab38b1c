#pragma once

#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

// Fits the design stage into a window as large as it goes without distortion, centred, with
// bars on the two sides (or top and bottom) that are left over. Window points map back to stage
// points for input; points on a bar map outside the stage.
class Letterbox {
public:
    Letterbox(int windowWidth, int windowHeight, int stageWidth, int stageHeight);

    [[nodiscard]] double scale() const { return scale_; }
    // Where the stage lies in the window, in window pixels.
    [[nodiscard]] Rectangle stageArea() const;
    // Stage coordinates to window pixels.
    [[nodiscard]] Matrix toWindow() const { return {scale_, 0, 0, scale_, offsetX_, offsetY_}; }
    [[nodiscard]] Point toStage(const Point& windowPoint) const;

private:
    double scale_;
    double offsetX_;
    double offsetY_;
    int stageWidth_;
    int stageHeight_;
};

}  // namespace platform
