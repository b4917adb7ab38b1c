/*
 * Walks a laid-out window and turns each fault it finds into one line of text, appended to a list
 * the caller owns. The text checks build a box for each drawn line from its glyphs and compare it
 * with the field, the button, the window's drawn frame, the stage and the lines of other texts.
 * The tap and close checks ask the stage what lies at the centre of a control. Positions are
 * compared in stage pixels, so the window has to be on the stage, with its layout done, before a
 * check runs.
 */
#include "layout/LayoutChecks.h"

#include "platform/controls/ListCell.h"
#include "platform/controls/TabButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/FontFaceTable.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"
#include "support/ScreenSweep.h"
#include "views/base/BaseView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

namespace layouttest {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Rectangle;
using platform::TextField;

// Less than this much past an edge is the rounding of a layout, not a fault.
constexpr double SLACK = 1;
// A scale this close to 1 draws the letters at their size.
constexpr double SCALE_SLACK = 0.01;
// The size a button label goes down to before it may overhang its button.
constexpr double SMALL_LABEL_SIZE = 14;
// The name of a labelled button's label.
constexpr std::string_view BUTTON_LABEL = "labelTxt";
// The names a window's close control goes by in the skins.
const char* const CLOSE_NAMES[] = {"closeBtn", "close_btn", "button_close", "closeBtu"};

// Boxes that only share an edge do not intersect: x ranges 0 to 10 and 10 to 15 give left 10 and
// right 10, hence null. A box that is returned therefore has a width and height above zero.
std::optional<Rectangle> intersect(const Rectangle& a, const Rectangle& b) {
    const double left = std::max(a.left(), b.left());
    const double top = std::max(a.top(), b.top());
    const double right = std::min(a.right(), b.right());
    const double bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top) return std::nullopt;
    return Rectangle{left, top, right - left, bottom - top};
}

// Each side may stick out by up to SLACK: a line ending at 101 is still inside a box ending at
// 100, one ending at 101.5 is not.
bool within(const Rectangle& inner, const Rectangle& outer) {
    return inner.left() >= outer.left() - SLACK && inner.top() >= outer.top() - SLACK &&
           inner.right() <= outer.right() + SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

// Each number is rounded on its own, so a report can show two equal edges that differ by a
// fraction of a pixel.
std::string box(const Rectangle& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.width) << " x "
        << std::lround(r.height) << ")";
    return out.str();
}

// Shown: it and every holder visible and not transparent.
bool shown(const DisplayObject& object) {
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        if (!p->visible() || p->alpha() <= 0) return false;
    }
    // A chain of visible holders that does not end at a stage is not drawn, so it does not count
    // as shown.
    return object.stage() != nullptr;
}

// The stage area the masks over the object let through; null when they let nothing through.
std::optional<Rectangle> maskedArea(const DisplayObject& object, const platform::Stage& stage) {
    // Starts from a box far larger than the stage, so that an object with no mask over it gets an
    // area that cuts nothing.
    Rectangle area{-1e6, -1e6, 2e6, 2e6};
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        if (!p->mask()) continue;
        // Masks of several holders add up: each one narrows what the inner ones left, and the
        // first empty result settles the matter.
        const auto through = intersect(area, p->mask()->getBounds(stage));
        if (!through) return std::nullopt;
        area = *through;
    }
    return area;
}

// Visits a holder before its children, in child order. A hidden object or a mask is skipped with
// everything under it. Alpha is not looked at here, so callers that care about transparency ask
// shown as well.
void walk(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    if (!object.visible() || object.isMask()) return;
    visit(object);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit);
    }
}

// A Sprite counts only while in button mode; tab buttons and list cells count without it.
bool tappable(const DisplayObject& object) {
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&object); sprite && sprite->buttonMode()) return true;
    return dynamic_cast<const platform::TabButton*>(&object) || dynamic_cast<const platform::ListCell*>(&object);
}

// The tap target that holds the object (itself included), or null.
const DisplayObject* tapTargetOf(const DisplayObject* object) {
    for (const DisplayObject* p = object; p; p = p->parent()) {
        if (tappable(*p)) return p;
    }
    return nullptr;
}

// Climbs from the object, so the holder holds itself and everything below it at any depth. A null
// object, as when a tap hits nothing, is held by no one.
bool holds(const DisplayObject& holder, const DisplayObject* object) {
    for (const DisplayObject* p = object; p; p = p->parent()) {
        if (p == &holder) return true;
    }
    return false;
}

// What the object draws besides its texts, in stage pixels: its shapes, pictures and bitmaps (a
// sprite's own drawing is left out, being the sheet or hit area a view lays under its parts);
// null when it draws nothing else.
std::optional<Rectangle> drawnBox(const DisplayObject& object, const platform::Stage& stage) {
    std::optional<Rectangle> frame;
    walk(object, [&](const DisplayObject& part) {
        // Skipping a container here drops only its own bounds; walk still goes down to its
        // children, and the leaves that are not texts make up the frame.
        if (dynamic_cast<const TextField*>(&part) || dynamic_cast<const DisplayObjectContainer*>(&part) || !shown(part)) {
            return;
        }
        const Rectangle drawn = part.getBounds(stage);
        // An empty box is left out so that its position alone cannot stretch the frame.
        if (drawn.width > 0 && drawn.height > 0) frame = frame ? frame->unionWith(drawn) : drawn;
    });
    return frame;
}

// Two font names drawn with the same installed face.
bool sameFace(const std::string& a, const std::string& b) {
    // The table is built on the first call and kept for later ones. Both the regular and the bold
    // face must agree, so two names may differ in one weight only and still count as different.
    static const auto faces = platform::FontFaceTable::debian();
    return faces.face(a).regular == faces.face(b).regular && faces.face(a).bold == faces.face(b).bold;
}

// The holders that scale the object, innermost first ("name 1.5 x 1").
std::string scaledHolder(const DisplayObject& object) {
    std::ostringstream out;
    out.precision(3);
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        // These are each holder's own scales, while checkTexts tests the combined one. Two holders
        // of 1.5 and 2 are both listed under a report of 3.
        if (std::abs(p->scaleX() - 1) <= SCALE_SLACK && std::abs(p->scaleY() - 1) <= SCALE_SLACK) continue;
        if (out.tellp() > 0) out << ", ";
        out << p->name() << " " << p->scaleX() << " x " << p->scaleY();
    }
    return out.str();
}

// Ends a word when checkTexts measures one, so a hyphen splits "well-known" in two. lineBoxes
// leaves these characters out as well, so a trailing space cannot push a line past its field.
bool breakable(char32_t c) { return c == ' ' || c == '-' || c == '\r' || c == '\n' || c == '\t' || c == 0x3000; }

}  // namespace

// The stage is kept by reference and must outlive this object; the exception lists are taken over.
LayoutChecks::LayoutChecks(const platform::Stage& stage, std::vector<OverlapException> overlaps,
                           std::vector<CutException> cuts, std::vector<ScaleException> scales)
    : stage_(stage), overlaps_(std::move(overlaps)), cuts_(std::move(cuts)), scales_(std::move(scales)) {}

// An object without a parent gives "/name", with the slash kept.
std::string LayoutChecks::nameOf(const DisplayObject& object) {
    return (object.parent() ? object.parent()->name() : std::string()) + "/" + object.name();
}

std::vector<Rectangle> LayoutChecks::lineBoxes(const TextField& field) const {
    std::vector<Rectangle> out;
    if (!shown(field)) return out;
    const auto area = maskedArea(field, stage_);
    if (!area) return out;
    const auto& layout = field.layout();
    const double scrolled = field.scrollOffset();
    const platform::Matrix toStage = field.concatenatedMatrix();
    // One slot a line, left empty when none of its glyphs is seen. Empty slots are dropped at the
    // end, so an index into the result is not a line number.
    std::vector<std::optional<Rectangle>> lines(layout.lines().size());
    for (const auto& g : layout.glyphs()) {
        if (breakable(g.c) || g.advance <= 0) continue;
        const auto& line = layout.lines()[g.line];
        // The glyph's x counts from the start of its line, and the scroll offset moves the line
        // up. The box takes the full line height, not the ink of the letter.
        const Rectangle local{line.x + g.x, line.y - scrolled, g.advance, line.ascent + line.descent};
        // The field clips its lines at its top and bottom; what it scrolls away is not drawn.
        if (local.bottom() <= 0 || local.top() >= field.height()) continue;
        // Glyphs are moved to the stage first and joined there, so a scaled holder is already
        // counted in the line's box.
        const Rectangle glyph = toStage.transformBounds(local);
        lines[g.line] = lines[g.line] ? lines[g.line]->unionWith(glyph) : glyph;
    }
    for (const auto& line : lines) {
        if (!line) continue;
        // The masks cut the joined line, so a half-covered line keeps its open part and a fully
        // covered one gives no box.
        if (const auto through = intersect(*line, *area)) out.push_back(*through);
    }
    return out;
}

// The pair matches in either order, since checkTexts meets the two texts in the order of the
// window's children.
bool LayoutChecks::allowedOverlap(const TextField& a, const TextField& b) const {
    const std::string first = nameOf(a);
    const std::string second = nameOf(b);
    return std::any_of(overlaps_.begin(), overlaps_.end(), [&](const OverlapException& e) {
        return (e.first == first && e.second == second) || (e.first == second && e.second == first);
    });
}

// Goes by name alone, so one entry excuses every text with that name under a parent of that name.
bool LayoutChecks::allowedCut(const TextField& field) const {
    const std::string name = nameOf(field);
    return std::any_of(cuts_.begin(), cuts_.end(), [&](const CutException& e) { return e.text == name; });
}

bool LayoutChecks::allowedScale(const TextField& field) const {
    const std::string name = nameOf(field);
    return std::any_of(scales_.begin(), scales_.end(), [&](const ScaleException& e) { return e.text == name; });
}

bool LayoutChecks::allowedOverhang(const TextField& field, const Rectangle& line, const Rectangle& button) {
    // A button label already at the small size may overhang both sides alike.
    if (field.getTextFormat().size.value_or(12) > SMALL_LABEL_SIZE) return false;
    // Both values are positive where the line sticks out. A line from 8 to 92 on a button from 10
    // to 90 gives 2 and 2 and passes; one from 10 to 94 gives 0 and 4, more than 2 * SLACK apart,
    // and does not. Above and below, only the usual slack is granted.
    const double left = button.left() - line.left();
    const double right = line.right() - button.right();
    return std::abs(left - right) <= 2 * SLACK && line.top() >= button.top() - SLACK && line.bottom() <= button.bottom() + SLACK;
}

std::vector<std::string> LayoutChecks::check(const testsupport::SweptScreen& screen) const {
    std::vector<std::string> out;
    const std::string where = screen.describe() + ": ";
    // A closable screen is also the one whose texts must stay inside the window's drawn frame;
    // others are held to their fields and the stage. The window pointer must be set.
    checkTexts(*screen.window, screen.closable, where, out);
    checkTaps(*screen.window, where, out);
    if (screen.closable) checkClose(*screen.window, where, out);
    return out;
}

void LayoutChecks::checkTexts(const DisplayObject& window, bool framed, const std::string& where,
                              std::vector<std::string>& out) const {
    std::vector<const TextField*> fields;
    walk(window, [&](const DisplayObject& object) {
        if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty()) {
            fields.push_back(field);
        }
    });
    // Null when the window draws no shape or picture, and then the window check below is passed
    // over.
    const std::optional<Rectangle> frame = drawnBox(window, stage_);
    const Rectangle stageBox{0, 0, static_cast<double>(stage_.stageWidth()), static_cast<double>(stage_.stageHeight())};
    std::vector<std::vector<Rectangle>> boxes;
    for (const TextField* field : fields) {
        // Pushed even when empty, because the overlap pass at the end reads boxes[i] as the lines
        // of fields[i]. The reference taken next is good only until the following push.
        boxes.push_back(lineBoxes(*field));
        const auto& lines = boxes.back();
        if (lines.empty()) continue;
        const std::string name = "\"" + field->text() + "\" (" + nameOf(*field) + ")";
        const auto& layout = field->layout();
        // A break inside a word, unless the word is wider than any box the field may have.
        const auto& glyphs = layout.glyphs();
        for (std::size_t i = 1; i < glyphs.size(); ++i) {
            // Two neighbouring glyphs on different lines, neither of them breakable, mean that the
            // line ended within a word.
            if (glyphs[i].line == glyphs[i - 1].line || breakable(glyphs[i - 1].c) || breakable(glyphs[i].c)) continue;
            std::size_t begin = i;
            std::size_t end = i;
            while (begin > 0 && !breakable(glyphs[begin - 1].c)) --begin;
            while (end < glyphs.size() && !breakable(glyphs[end].c)) ++end;
            double word = 0;
            for (std::size_t k = begin; k < end; ++k) word += glyphs[k].advance;
            // The widest box the field may have: its own, or the width of what holds it.
            const double widest = std::max(field->width(), field->parent() ? field->parent()->width() : 0.0);
            // The gutter comes off on both sides, as it is not open to text. A 40 wide field in a
            // 200 wide parent is measured against 200, so a word that would fit the parent is a
            // fault, and a wider one is not. A word cut twice gives two reports.
            if (word <= widest - 2 * platform::TextLayout::GUTTER) {
                out.push_back(where + name + " breaks inside a word at unit " + std::to_string(glyphs[i].unit) +
                              ", field " + box(field->getBounds(stage_)));
            }
        }
        // A text drawn in another typeface than the one its next text takes.
        const auto& next = field->defaultTextFormat().font;
        // A run or default format without a font is passed over, and the first run that differs
        // ends the loop, so a text gives one such report at most.
        for (const auto& run : field->runs()) {
            if (run.format.font && next && !sameFace(*run.format.font, *next)) {
                out.push_back(where + name + " is drawn in " + *run.format.font + " but its next text in " + *next);
                break;
            }
        }
        // Fewer than one whole glyph a line fits the field.
        double widest = 0;
        for (const auto& g : glyphs) widest = std::max(widest, g.advance);
        // There is a first line here, because a text without any drawn line was skipped above.
        const auto& first = layout.lines().front();
        // The width gets no slack, unlike the height: a field narrower than its widest glyph by
        // any amount is reported.
        if (field->width() < widest || field->height() < first.ascent + first.descent - SLACK) {
            out.push_back(where + name + " has a field of " + box(field->getBounds(stage_)) +
                          ", too small for one glyph of " + std::to_string(std::lround(widest)) + " x " +
                          std::to_string(std::lround(first.ascent + first.descent)));
        }
        // Letters drawn stretched or squashed: a box scaled to another size instead of drawn at it.
        const platform::Matrix toStage = field->concatenatedMatrix();
        // The lengths of the transformed x and y axes, so a turned or mirrored text still measures
        // 1 and only a change of size counts.
        const double scaleX = std::hypot(toStage.a, toStage.b);
        const double scaleY = std::hypot(toStage.c, toStage.d);
        if ((std::abs(scaleX - 1) > SCALE_SLACK || std::abs(scaleY - 1) > SCALE_SLACK) && !allowedScale(*field)) {
            std::ostringstream scale;
            scale.precision(3);
            scale << scaleX << " x " << scaleY;
            out.push_back(where + name + " is drawn at a scale of " + scale.str() + " in " +
                          scaledHolder(*field) + ", field " + box(field->getBounds(stage_)));
        }
        const Rectangle own = field->getBounds(stage_);
        // A button's label (a skin's or one the button made) stays on its button.
        const DisplayObject* button =
            field->parent() && field->name() == BUTTON_LABEL ? tapTargetOf(field->parent()) : nullptr;
        // The box is made of the button's shapes and pictures and leaves out texts, so a label
        // that is too long cannot widen the button it is measured against.
        auto buttonBox = button ? drawnBox(*button, stage_) : std::nullopt;
        // A caption beside or under its icon is no label on it.
        if (buttonBox && !buttonBox->containsPoint(field->getBounds(stage_).centre())) buttonBox.reset();
        for (const Rectangle& line : lines) {
            if (buttonBox && !within(line, *buttonBox) && !allowedOverhang(*field, line, *buttonBox)) {
                out.push_back(where + name + " runs out of its button " + nameOf(*button) + ": line " + box(line) +
                              ", button " + box(*buttonBox));
            }
            // A line outside its field is not reported against the window as well. A line excused
            // by a cut exception does go on to the window check. The stage check below stands
            // apart and can add a second report.
            if (!within(line, own) && !allowedCut(*field)) {
                out.push_back(where + name + " runs out of its field: line " + box(line) + ", field " + box(own));
            } else if (framed && frame && !within(line, *frame)) {
                out.push_back(where + name + " runs out of its window: line " + box(line) + ", window " + box(*frame));
            }
            if (!within(line, stageBox)) {
                out.push_back(where + name + " runs out of the stage: line " + box(line));
            }
        }
    }
    // Texts of one window over each other.
    for (std::size_t a = 0; a < fields.size(); ++a) {
        // Starting after a takes each pair once and never sets a text against itself.
        for (std::size_t b = a + 1; b < fields.size(); ++b) {
            std::optional<Rectangle> hit;
            for (const Rectangle& x : boxes[a]) {
                for (const Rectangle& y : boxes[b]) {
                    // Each box shrinks by SLACK on every side, so lines must share more than 2
                    // pixels to count. Ranges 10 to 30 and 29 to 50 become 11 to 29 and 30 to 49
                    // and do not meet.
                    const auto common = intersect(x.inflated(-SLACK, -SLACK), y.inflated(-SLACK, -SLACK));
                    // Keeps the first meeting area, so a pair gives one report however many lines
                    // cross.
                    if (common && !hit) hit = common;
                }
            }
            if (!hit || allowedOverlap(*fields[a], *fields[b])) continue;
            out.push_back(where + "\"" + fields[a]->text() + "\" (" + nameOf(*fields[a]) + ") lies over \"" +
                          fields[b]->text() + "\" (" + nameOf(*fields[b]) + ") at " + box(*hit));
        }
    }
}

void LayoutChecks::checkTaps(const DisplayObject& window, const std::string& where, std::vector<std::string>& out) const {
    auto& stage = const_cast<platform::Stage&>(stage_);
    walk(window, [&](const DisplayObject& object) {
        if (!tappable(object) || !shown(object)) return;
        const auto* interactive = dynamic_cast<const platform::InteractiveObject*>(&object);
        // A control that takes no mouse input cannot lose a tap to another one.
        if (interactive && !interactive->mouseEnabled()) return;
        const Rectangle own = object.getBounds(stage_);
        const auto area = maskedArea(object, stage_);
        const platform::Point centre = own.centre();
        // Only the centre is tried. A control whose centre is masked away, such as a cell scrolled
        // out of its list, cannot be tapped there and is left out.
        if (!area || !area->containsPoint(centre) || own.width <= 0 || own.height <= 0) return;
        const Rectangle stageBox{0, 0, static_cast<double>(stage_.stageWidth()), static_cast<double>(stage_.stageHeight())};
        if (!stageBox.containsPoint(centre)) return;
        const DisplayObject* target = tapTargetOf(stage.targetAt(centre));
        // Nothing is reported when the tap meets no tap target, the object itself, or one nested
        // in it or around it, such as a button in a list cell. Only an unrelated target on top is
        // a fault.
        if (!target || target == &object || holds(object, target) || holds(*target, &object)) return;
        out.push_back(where + "a tap on " + nameOf(object) + " " + box(own) + " lands on " + nameOf(*target) + " " +
                      box(target->getBounds(stage_)));
    });
}

void LayoutChecks::checkClose(const DisplayObject& window, const std::string& where, std::vector<std::string>& out) const {
    const DisplayObject* close = nullptr;
    walk(window, [&](const DisplayObject& object) {
        // The first shown match in walk order is kept; later ones are ignored.
        if (close || !shown(object)) return;
        for (const char* name : CLOSE_NAMES) {
            if (object.name() == name) close = &object;
        }
    });
    if (!close) {
        out.push_back(where + "the window has no close control");
        return;
    }
    const Rectangle own = close->getBounds(stage_);
    const platform::Point centre = own.centre();
    if (centre.x < 0 || centre.y < 0 || centre.x > stage_.stageWidth() || centre.y > stage_.stageHeight()) {
        out.push_back(where + "the close control " + nameOf(*close) + " " + box(own) + " lies off the stage");
        // Stops here, since a control off the stage could not be hit and would be reported a
        // second time as covered.
        return;
    }
    auto& stage = const_cast<platform::Stage&>(stage_);
    const DisplayObject* hit = stage.targetAt(centre);
    // A hit on a part inside the control counts as a hit on the control.
    if (!holds(*close, hit)) {
        out.push_back(where + "the close control " + nameOf(*close) + " " + box(own) + " is covered by " +
                      (hit ? nameOf(*hit) : std::string("nothing")));
    }
}

}  // namespace layouttest
