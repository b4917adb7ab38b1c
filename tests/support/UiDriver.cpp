/*
 * Turns test actions into pointer calls on the stage and key calls on the text-entry layer.
 * Actions on an object first go through aimAt, which uses centreOf for the position and checks
 * that a hit there would reach the object; only then is anything sent. pointer_ remembers the last
 * position, which release and wheel use, so a press must come before its release. Failures throw
 * with the paths of the objects involved.
 */
#include "support/UiDriver.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/input/TextEntryLayer.h"

#include <algorithm>

namespace testsupport {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Point;

UiDriver::UiDriver(std::shared_ptr<platform::Stage> stage, platform::Scheduler& clock)
    : stage_(std::move(stage)), clock_(clock) {}

std::shared_ptr<DisplayObject> UiDriver::find(std::string_view path) const { return find(*stage_, path); }

// Takes one name off the path per round: "a/b" looks up "a", then "b" inside it. An empty path
// gives the starting node itself, and a missing name or a node that is not a container ends the
// walk with null.
std::shared_ptr<DisplayObject> UiDriver::find(const DisplayObject& from, std::string_view path) const {
    auto node = platform::holdOf(const_cast<DisplayObject*>(&from));
    while (node && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(node.get());
        node = container ? container->getChildByName(name) : nullptr;
    }
    return node;
}

// Leaves out the topmost ancestor, so an object b in a on the stage reads "a/b", the form find()
// takes from the stage.
std::string UiDriver::pathOf(const DisplayObject& object) {
    std::string path = object.name();
    for (const DisplayObject* p = object.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

Point UiDriver::centreOf(const DisplayObject& object) const {
    if (object.stage() != stage_.get()) throw std::runtime_error("\"" + pathOf(object) + "\" is not on the stage");
    // The walk includes the ancestors, because an object whose own flag is set is still not shown
    // inside a hidden parent.
    for (const DisplayObject* p = &object; p; p = p->parent()) {
        if (!p->visible()) throw std::runtime_error("\"" + pathOf(object) + "\" is hidden");
    }
    return object.getBounds(*stage_).centre();
}

Point UiDriver::aimAt(const DisplayObject& object) const {
    const Point at = centreOf(object);
    const platform::InteractiveObject* target = stage_->targetAt(at);
    // Who takes a hit on the object: the outermost ancestor that keeps the pointer from its
    // children, else the object itself, or for plain content its nearest interactive ancestor.
    const auto* claimant = dynamic_cast<const platform::InteractiveObject*>(&object);
    // Goes on to the top without stopping, so an outer container with mouseChildren off overrides
    // an inner one. For a label in such a button the claimant is the button; for a plain shape in
    // ordinary containers it is the direct parent.
    for (const DisplayObjectContainer* p = object.parent(); p; p = p->parent()) {
        if (!claimant || !p->mouseChildren()) claimant = p;
    }
    const auto* asContainer = dynamic_cast<const DisplayObjectContainer*>(&object);
    // A hit on a descendant counts only when the object claims for itself; if an ancestor claims,
    // the target must be exactly that ancestor.
    const bool reaches = target == claimant || (claimant == &object && asContainer && asContainer->contains(target));
    if (!reaches) {
        throw std::runtime_error("the pointer at the centre of \"" + pathOf(object) + "\" lands on \"" +
                                 pathOf(*target) + "\"");
    }
    return at;
}

void UiDriver::tap(const DisplayObject& object) {
    press(object);
    release();
}

void UiDriver::tapAt(const Point& at) {
    pressAt(at);
    release();
}

void UiDriver::press(const DisplayObject& object) { pressAt(aimAt(object)); }

void UiDriver::pressAt(const Point& at) {
    // Stored before the stage is told, so the position is already current for whatever the event
    // sets off.
    pointer_ = at;
    stage_->pointerDown(at);
}

void UiDriver::release() { stage_->pointerUp(pointer_); }

void UiDriver::moveTo(const Point& at) {
    pointer_ = at;
    stage_->pointerMove(at);
}

void UiDriver::typeKeys(std::string_view utf8) { platform::TextEntryLayer::instance().type(utf8); }

void UiDriver::pressKey(Key key) {
    using platform::CaretMove;
    auto& layer = platform::TextEntryLayer::instance();
    switch (key) {
    case Key::Backspace: layer.backspace(); break;
    case Key::Return: layer.pressReturn(); break;
    case Key::Left: layer.moveCaret(CaretMove::Left); break;
    case Key::Right: layer.moveCaret(CaretMove::Right); break;
    case Key::Home: layer.moveCaret(CaretMove::Home); break;
    case Key::End: layer.moveCaret(CaretMove::End); break;
    case Key::Paste: layer.paste(); break;
    }
}

void UiDriver::hover(const DisplayObject& object) { moveTo(aimAt(object)); }

void UiDriver::wheel(const DisplayObject& object, int delta) {
    // The hover both checks that the object can be reached and sets pointer_ for the wheel call.
    hover(object);
    stage_->pointerWheel(pointer_, delta);
}

// Only the start is checked for reach; the moves may leave the object. A step count below 1 is
// treated as 1.
void UiDriver::drag(const DisplayObject& object, double dx, double dy, int steps, int msPerStep) {
    const Point start = aimAt(object);
    pressAt(start);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        if (msPerStep > 0) advance(msPerStep);
        // Each position is worked out from the start, so rounding does not add up: dx 100 in 4
        // steps gives 25, 50, 75 and 100. The clock moves before each step, so no time passes
        // between the last move and the release.
        moveTo({start.x + dx * i / steps, start.y + dy * i / steps});
    }
    release();
}

// Each of the three moves covers one MIN_DISTANCE. The direction scales the length as well as the
// side, so pass only +1 or -1.
void UiDriver::swipe(const DisplayObject& object, int direction) {
    // Three times the shortest swipe, with no time passing.
    drag(object, direction * 3 * platform::SwipeRecognizer::MIN_DISTANCE, 0, 3, 0);
}

std::string UiDriver::textOf(const DisplayObject& object) const {
    const auto* field = dynamic_cast<const platform::TextField*>(&object);
    if (!field) throw std::runtime_error("\"" + pathOf(object) + "\" is not a text field");
    return field->shownText();
}

// Looks at the format of one character at a time and taps the first whose url matches in full, so
// "buy" finds "event:buy" but not "event:buy2".
void UiDriver::followLink(const platform::TextField& field, std::string_view event) {
    const std::string url = "event:" + std::string(event);
    for (int i = 0; i < field.length(); ++i) {
        if (field.getTextFormat(i, i + 1).url != url) continue;
        const auto box = field.getCharBoundaries(i);
        // A matching character without a box ends the search, and the call then fails with the
        // "has no link" error below.
        if (!box) break;
        const Point at = field.localToGlobal(box->centre());
        (void)centreOf(field);  // throws unless the field is on the stage and shown
        // Stricter than aimAt: the field itself must be the target, so a field whose container
        // takes the hit for it is refused.
        if (stage_->targetAt(at) != &field) {
            throw std::runtime_error("the link \"" + url + "\" of \"" + pathOf(field) + "\" is under \"" +
                                     pathOf(*stage_->targetAt(at)) + "\"");
        }
        tapAt(at);
        return;
    }
    throw std::runtime_error("\"" + pathOf(field) + "\" has no link \"" + url + "\"");
}

// Looks at each child's own flag only, so a hidden node still lists its children. A node that is
// not a container gives an empty list.
std::vector<std::string> UiDriver::visibleChildren(const DisplayObject& node) const {
    std::vector<std::string> names;
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node);
    if (!container) return names;
    for (int i = 0; i < container->numChildren(); ++i) {
        const auto& child = container->getChildAt(i);
        if (child->visible()) names.push_back(child->name());
    }
    return names;
}

}  // namespace testsupport
