#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/GraphicsTracer.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/geom/Matrix.h"

#include <unordered_set>
#include <vector>

namespace platform {

class Bitmap;
class DisplayObject;
class Graphics;
class Stage;

// Draws the display tree into a canvas through a stage-to-pixels transform, back to front:
// alpha multiplies down the tree; a colour-matrix filter changes every colour drawn beneath it;
// a glow is a few soft-edged bands round the object's box; a mask clips to its box (objects
// serving as masks are not drawn); the screen blend mode paints additively. Bitmaps show their
// fill and the boxes of what was drawn into them. An object made from an asset class shows its
// drawing, the placeholder's fill and outline.
class StagePainter {
public:
    explicit StagePainter(SdlCanvas& canvas) : canvas_(canvas) {}

    void paint(const Stage& stage, const Matrix& toPixels, const PixelBox& area);

private:
    struct Context {
        Matrix matrix;
        double alpha;
        ColorTransform colors;
        bool additive;
    };

    void collectMasks(const DisplayObject& object);
    void paintObject(const DisplayObject& object, const Context& parent);
    void paintContent(const DisplayObject& object, const Context& ctx);
    void paintGraphics(const Graphics& graphics, const Context& ctx);
    void paintBitmap(const Bitmap& bitmap, const Context& ctx);
    void paintGlows(const DisplayObject& object, const Context& ctx, bool inner);
    void fillRings(const std::vector<Ring>& rings, FillRule rule, const Rgba& color, const Context& ctx,
                   bool pixelRings = false);
    [[nodiscard]] Rgba colorOf(std::uint32_t rgb, double alpha, const Context& ctx) const;

    SdlCanvas& canvas_;
    Matrix toPixels_;
    std::unordered_set<const DisplayObject*> masks_;
    std::vector<Span> spans_;
    std::vector<Ring> pixelRings_;
    std::vector<Point> linePoints_;
};

}  // namespace platform
