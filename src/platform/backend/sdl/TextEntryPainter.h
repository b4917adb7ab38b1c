#pragma once

#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/SdlTextPainter.h"
#include "platform/geom/Matrix.h"

namespace platform {

class TextEntryTarget;

// Draws the attached text-entry fields over the stage, as a desktop shows its own: a white box
// at the field's viewport with a grey frame (blue while focused), its shown text in its size,
// colour and weight, aligned, one line per line break, and a caret after the text while it has
// the keyboard. Nothing blinks, so a focused field costs no frames.
class TextEntryPainter {
public:
    explicit TextEntryPainter(SdlTextPainter& text) : text_(text) {}

    // `scale`: pixels per stage unit.
    void paint(SdlCanvas& canvas, const Matrix& toPixels, double scale);

private:
    void paintField(SdlCanvas& canvas, const TextEntryTarget& field, const Matrix& toPixels, double scale,
                    bool focused);

    SdlTextPainter& text_;
};

}  // namespace platform
