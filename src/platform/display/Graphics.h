#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// A display object's vector drawing: kept as the commands the window back end replays, and as
// the figures they made, for bounds and hit tests. A shape is drawn only while a fill or a line
// is set. A fill at alpha 0 is still a fill: it takes the pointer and counts in bounds. A line
// widens bounds with strokes by half its thickness, so a hairline (thickness 0) adds nothing.
class Graphics {
public:
    struct BeginFill {
        std::uint32_t color;
        double alpha;
    };
    struct EndFill {};
    struct LineStyle {
        double thickness;  // NaN: no line
        std::uint32_t color;
        double alpha;
    };
    struct MoveTo {
        double x, y;
    };
    struct LineTo {
        double x, y;
    };
    struct DrawRect {
        double x, y, width, height;
    };
    struct DrawRoundRect {
        double x, y, width, height, ellipseWidth, ellipseHeight;
    };
    struct DrawCircle {
        double x, y, radius;
    };
    struct DrawEllipse {
        double x, y, width, height;
    };
    using Command = std::variant<BeginFill, EndFill, LineStyle, MoveTo, LineTo, DrawRect, DrawRoundRect, DrawCircle,
                                 DrawEllipse>;

    static constexpr double NO_LINE = std::numeric_limits<double>::quiet_NaN();

    void clear();
    void beginFill(std::uint32_t color, double alpha = 1.0);
    void endFill();
    void lineStyle(double thickness = NO_LINE, std::uint32_t color = 0, double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    // The corners are quarter ellipses of the given width and height (height = width if NaN).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = NO_LINE);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }
    // The display change that last changed this drawing (0: never drawn into), so that a
    // painter may keep what it made of the commands until they change.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    [[nodiscard]] bool empty() const { return figures_.empty(); }
    // The box round everything drawn, in the owner's coordinates; nothing when nothing is drawn.
    [[nodiscard]] std::optional<Rectangle> bounds(bool withStrokes) const {
        return withStrokes ? strokedBounds_ : bareBounds_;
    }
    // Whether the point lies on a fill or on a line (a hairline counts as one pixel wide).
    [[nodiscard]] bool hitTest(const Point& p) const;

private:
    enum class Kind { Box, RoundBox, Ellipse, Path };
    struct Figure {
        Kind kind = Kind::Box;
        Rectangle box;
        double cornerX = 0;
        double cornerY = 0;
        std::vector<Point> points;
        bool filled = false;
        double strokeHalf = -1;  // below 0: no line
    };

    [[nodiscard]] bool drawing() const { return filling_ || strokeHalf_ >= 0; }
    void addFigure(Figure f);
    void grow(const Rectangle& box, double strokeHalf);
    void endPath() { pathOpen_ = false; }
    [[nodiscard]] static bool hits(const Figure& f, const Point& p);

    std::vector<Command> commands_;
    std::uint64_t revision_ = 0;
    std::vector<Figure> figures_;
    std::optional<Rectangle> bareBounds_;
    std::optional<Rectangle> strokedBounds_;
    bool filling_ = false;
    double strokeHalf_ = -1;
    Point pen_;
    bool pathOpen_ = false;
};

}  // namespace platform
