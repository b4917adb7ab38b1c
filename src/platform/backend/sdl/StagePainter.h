#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/GraphicsTracer.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/SdlTextPainter.h"
#include "platform/backend/sdl/TextEntryPainter.h"
#include "platform/geom/Matrix.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class Graphics;
class Picture;
class Stage;
class TextField;

// Draws the stage as the window shows it into a canvas through a stage-to-pixels transform:
// the display tree back to front, then the text-entry fields over it. In the tree,
// alpha multiplies down the tree; a colour-matrix filter changes every colour drawn beneath it;
// a glow is a few soft-edged bands round the object's box; a mask clips to its box (objects
// serving as masks are not drawn); the screen blend mode holds for the whole subtree. Bitmaps show their
// fill and the boxes of what was drawn into them; text fields their characters; pictures their
// file rasterised at the size they show. An object made from an asset class shows its drawing
// and, with diagnostics on, its class name in small letters, to help find a skin. What a drawing's commands trace to, and the runs
// of pixels they cover, are kept from frame to frame while the drawing, its place on the screen
// and its clip stay the same, so a frame in which little moved costs little more than the fills.
class StagePainter {
public:
    void paint(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area);

private:
    struct Context {
        Matrix matrix;
        double alpha;
        const ColorTransform* colors;
        PaintBlend blend;
    };

    void paintObject(const DisplayObject& object, const Context& parent);
    void paintContent(const DisplayObject& object, const DisplayObjectContainer* container, const Context& ctx);
    void paintGraphics(const Graphics& graphics, const Context& ctx);
    void paintBitmap(const Bitmap& bitmap, const Context& ctx);
    void paintPicture(const Picture& picture, const Context& ctx);
    void paintClassName(const DisplayObject& object, const Context& ctx);
    // The caret of the input field that has the keyboard.
    void paintCaret(const TextField& field, const Context& ctx);
    void paintGlows(const DisplayObject& object, const Context& ctx, bool inner);
    void fillRings(const std::vector<Ring>& rings, FillRule rule, const Rgba& color, const Context& ctx,
                   bool pixelRings = false);
    [[nodiscard]] Rgba colorOf(std::uint32_t rgb, double alpha, const Context& ctx) const;

    // A drawing's paints and where they last fell in pixels (none for a hairline).
    struct Traced {
        std::uint64_t revision = 0;
        double pixelsPerUnit = 0;
        std::uint64_t frame = 0;
        std::vector<TracedPaint> paints;
        Matrix matrix;
        PixelBox clip{0, 0, 0, 0};
        std::vector<std::vector<Span>> spans;
    };

    [[nodiscard]] Traced& tracedOf(const Graphics& graphics, const Matrix& matrix);
    void rasterize(const std::vector<Ring>& rings, FillRule rule, const Matrix* toPixels, std::vector<Span>& out);

    SdlCanvas* canvas_ = nullptr;
    std::unordered_map<const Graphics*, Traced> traced_;
    std::uint64_t frame_ = 0;
    Matrix toPixels_;
    PolygonRasterizer rasterizer_;
    SdlTextPainter text_;
    TextEntryPainter entries_{text_};
    std::vector<Span> spans_;
    std::vector<Ring> pixelRings_;
    std::vector<Point> linePoints_;
};

}  // namespace platform
