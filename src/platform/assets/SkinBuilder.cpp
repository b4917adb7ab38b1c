/*
 * Turns a skin tree into display objects by recursion. build asks make for a node's object, then
 * names and places it; make passes containers to fillContainer, which calls build for each child.
 * The sizes of texts and images are read without a check, so their nodes must carry both, as the
 * parser demands. The builder holds just a view of the class name, so the caller's string has to
 * outlive its use.
 */
#include "platform/assets/SkinBuilder.h"

#include "platform/assets/PoolChoice.h"

#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint32_t SHAPE_GREY = 0x808080;

// noFill wins over the colour passed in, so a shape without a fill shows its outline alone, even
// though its caller hands over the grey default.
void drawBox(Graphics& g, const SkinNode& node, std::optional<std::uint32_t> fill) {
    if (!node.width || !node.height) return;
    if (node.outline) g.lineStyle(node.thickness, *node.outline, node.alpha);
    // A container without a fill still gets its box, invisible, so it has its size and takes taps.
    if (!node.noFill) g.beginFill(fill.value_or(0), fill ? node.alpha : 0);
    // The radius is held to half the smaller side, and the call below takes the corner's full
    // width: a 40 by 20 box with radius 15 gets r = 10 and passes 20.
    const double r = std::min({node.radius, *node.width / 2, *node.height / 2});
    if (r > 0) g.drawRoundRect(0, 0, *node.width, *node.height, 2 * r);
    else g.drawRect(0, 0, *node.width, *node.height);
    if (!node.noFill) g.endFill();
}

std::shared_ptr<TextField> makeText(const SkinNode& node) {
    auto field = std::make_shared<TextField>();
    const SkinText& t = node.text;
    field->setWidth(*node.width);
    field->setHeight(*node.height);
    field->setDefaultTextFormat(t.format);
    field->setMultiline(t.multiline);
    field->setWordWrap(t.wordWrap);
    field->setSelectable(t.selectable);
    field->setDisplayAsPassword(t.password);
    field->setType(t.type);
    field->setMaxChars(t.maxChars);
    field->setRestrict(t.restrict);
    if (t.html) field->setHtmlText(t.sample);
    else field->setText(t.sample);
    field->setAutoSize(t.autoSize);
    return field;
}

// The scale from the object's own space to the instance's parent, across the holders in between.
std::pair<double, double> scaleUpTo(const DisplayObject& object, const DisplayObject& instance) {
    double x = 1;
    double y = 1;
    // The instance's own scale is multiplied in before the loop stops, so a holder at 0.5 in an
    // instance at 3 gives 1.5.
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        x *= p->scaleX();
        y *= p->scaleY();
        if (p == &instance) break;
    }
    return {x, y};
}

// An instance scaled to its box keeps its texts' letters at their size: each field takes the box
// it would have scaled to and draws its letters unscaled in it.
void keepLettersAtSize(DisplayObject& object, const DisplayObject& instance) {
    if (auto* field = dynamic_cast<TextField*>(&object)) {
        const auto [x, y] = scaleUpTo(*field->parent(), instance);
        // A collapsed axis has no reciprocal, so the field is left as it is.
        if (x == 0 || y == 0) return;
        const double width = field->width();
        const double height = field->height();
        // The reciprocal cancels the scale found above, 0.5 under a scale of 2. Width and height
        // are read before this and set again after it, so the box keeps its extent while the
        // letters lose the scaling.
        field->setScaleX(1 / x);
        field->setScaleY(1 / y);
        field->setWidth(width);
        field->setHeight(height);
        return;
    }
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) keepLettersAtSize(*container->getChildAt(i), instance);
    }
}

}  // namespace

std::shared_ptr<DisplayObject> SkinBuilder::build(const SkinNode& node) const {
    auto object = make(node);
    if (!object) return nullptr;
    object->setName(node.name);
    object->setX(node.x);
    object->setY(node.y);
    return object;
}

std::shared_ptr<DisplayObject> SkinBuilder::make(const SkinNode& node) const {
    switch (node.kind) {
        case SkinKind::Clip:
        case SkinKind::Button: {
            auto clip = std::make_shared<MovieClip>();
            clip->setTotalFrames(node.frames);
            for (const auto& label : node.labels) clip->addFrameLabel(label.name, label.frame);
            drawBox(clip->graphics(), node, node.fill);
            fillContainer(*clip, node);
            // A button is stopped whatever its node says; a clip is stopped only when its node
            // asks for it.
            if (node.kind == SkinKind::Button) clip->gotoAndStop(1);
            else if (node.stopped) clip->stop();
            return clip;
        }
        case SkinKind::Sprite: {
            auto sprite = std::make_shared<Sprite>();
            drawBox(sprite->graphics(), node, node.fill);
            fillContainer(*sprite, node);
            return sprite;
        }
        case SkinKind::Text: return makeText(node);
        case SkinKind::Shape: {
            auto shape = std::make_shared<Shape>();
            drawBox(shape->graphics(), node, node.fill.value_or(SHAPE_GREY));
            return shape;
        }
        case SkinKind::Image: {
            // White is the neutral tint: multiplying by it leaves the picture's colours unchanged.
            auto picture = std::make_shared<Picture>(node.file, *node.width, *node.height, node.tint.value_or(0xFFFFFF));
            picture->setAlpha(node.alpha);
            return picture;
        }
        case SkinKind::Instance: {
            auto instance = instanceOf_(node.className);
            if (instance && node.width) instance->setWidth(*node.width);
            if (instance && node.height) instance->setHeight(*node.height);
            // Runs after both sizes are set, because it reads the scales they leave behind. A node
            // may give just one of them, and then the other side is untouched.
            if (instance && (node.width || node.height)) keepLettersAtSize(*instance, *instance);
            return instance;
        }
        case SkinKind::Pool: break;  // fillContainer takes one of its children instead
    }
    return nullptr;
}

void SkinBuilder::fillContainer(DisplayObjectContainer& container, const SkinNode& node) const {
    auto* clip = dynamic_cast<MovieClip*>(&container);
    for (const auto& entry : node.children) {
        // For an empty pool the choice would be 0, an index past the end, so this relies on the
        // parser refusing such pools. From here on the chosen alternative stands in for the pool,
        // its own frames included.
        const SkinNode& child =
            entry.kind == SkinKind::Pool ? entry.children[PoolChoice::of(className_, entry.children.size())] : entry;
        auto object = build(child);
        // An instance whose class cannot be made is left out, and its siblings are still built.
        if (!object) continue;
        if (clip) clip->addTimelineChild(object, child.firstFrame, child.lastFrame);
        else container.addChild(object);
    }
}

}  // namespace platform
