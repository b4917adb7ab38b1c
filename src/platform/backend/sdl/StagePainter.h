#pragma once

#include "platform/backend/ColorTransform.h"
#include "platform/backend/GraphicsTracer.h"
#include "platform/backend/PolygonRasterizer.h"
#include "platform/backend/sdl/SdlCanvas.h"
#include "platform/backend/sdl/SdlTextPainter.h"
#include "platform/backend/sdl/TextEntryPainter.h"
#include "platform/geom/Matrix.h"

#include <cstdint>
#include <optional>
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
//
// paintChanges() redraws into a canvas that still holds the frame it drew last: it surveys the
// tree, comparing each drawn object's stamp, place, colours and clip with the last frame's, and
// repaints only the box round what changed (where it was and where it is), everything
// overlapping that box drawn again in order. A whole change (DisplayChanges), a new canvas,
// transform or area, or diagnostics on make it draw the frame whole.
class StagePainter {
public:
    void paint(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area);
    // Returns the box it repainted: empty when nothing changed, `area` when it drew it whole.
    PixelBox paintChanges(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area);

private:
    struct Context {
        Matrix matrix;
        double alpha;
        const ColorTransform* colors;
        PaintBlend blend;
    };
    // An object's context, its own colour filters, its glows and its clip, as both the survey and
    // the painting see it.
    struct Scope {
        Context ctx;
        ColorTransform colors;
        bool glows = false;
        bool knockout = false;
        PixelBox clip{0, 0, 0, 0};
    };
    // What a drawn object looked like in the frame surveyed last.
    struct Look {
        std::uint64_t revision = 0;
        std::uint64_t content = 0;
        Matrix matrix;
        double alpha = 0;
        ColorTransform colors;
        PaintBlend blend = PaintBlend::Normal;
        PixelBox clip{0, 0, 0, 0};
        PixelBox box{0, 0, 0, 0};      // its own drawing, in pixels
        PixelBox subtree{0, 0, 0, 0};  // with its descendants'
        std::uint64_t survey = 0;
    };

    // False when the object draws nothing (hidden, a mask, transparent, clipped away).
    bool enter(const DisplayObject& object, const Context& parent, const PixelBox& outerClip, Scope& scope) const;
    // One walk of the tree serves three passes: the survey records what each object draws and
    // widens `dirty_` by what changed; a whole frame paints everything and records it; a partial
    // one paints what overlaps its clip, skipping subtrees wholly outside it.
    enum class Pass { Survey, Whole, Partial };
    PixelBox draw(SdlCanvas& canvas, const Stage& stage, const Matrix& toPixels, const PixelBox& area, bool whole);
    // The stage's colour, the tree and the text entries over `area`, clipped to it.
    void paintArea(const Stage& stage, const PixelBox& area, Pass pass);
    // Returns the box of what the subtree draws (empty in a partial pass).
    PixelBox visit(const DisplayObject& object, const Context& parent, const PixelBox& outerClip, Pass pass);
    void record(const DisplayObject& object, const Scope& scope, const PixelBox& own, const PixelBox& subtree);
    // Objects not seen since the last record: where they were is repainted.
    void forgetUnseen();
    [[nodiscard]] PixelBox ownBox(const DisplayObject& object, const Scope& scope) const;
    void paintContent(const DisplayObject& object, const DisplayObjectContainer* container, const Context& ctx);
    void paintGraphics(const Graphics& graphics, const Context& ctx);
    void paintBitmap(const Bitmap& bitmap, const Context& ctx);
    void paintPicture(const Picture& picture, const Context& ctx);
    void paintClassName(const DisplayObject& object, const Context& ctx);
    // The caret of the input field that has the keyboard.
    void paintCaret(const TextField& field, const Context& ctx);
    // A glow filter's colours (a text's halo, a part's bands) and reach in pixels.
    struct Glow {
        Rgba letters;
        Rgba bands;
        double reach = 0;
        double scale = 1;
        bool inner = false;
    };
    void paintGlows(const DisplayObject& object, const Context& ctx, bool inner);
    void glowAround(const DisplayObject& part, const Matrix& matrix, const Glow& glow, const Context& ctx);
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
        PixelBox reach{0, 0, 0, 0};  // every pixel the drawing can cover where it was traced
        std::vector<std::vector<Span>> spans;
    };

    [[nodiscard]] Traced& tracedOf(const Graphics& graphics, const Matrix& matrix);
    void rasterize(const std::vector<Ring>& rings, FillRule rule, const Matrix* toPixels, std::vector<Span>& out);

    SdlCanvas* canvas_ = nullptr;
    std::unordered_map<const Graphics*, Traced> traced_;
    std::unordered_map<const DisplayObject*, Look> looks_;
    std::uint64_t survey_ = 0;
    PixelBox dirty_{0, 0, 0, 0};
    // What the canvas holds: the frame surveyed last, drawn into this surface through this
    // transform over this area, with the whole changes up to this revision.
    struct Surveyed {
        const SDL_Surface* surface = nullptr;
        int width = 0;
        int height = 0;
        Matrix toPixels;
        PixelBox area{0, 0, 0, 0};
        std::uint64_t wholeRevision = 0;

        bool operator==(const Surveyed&) const = default;
    };
    std::optional<Surveyed> surveyed_;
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
