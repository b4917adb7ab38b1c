#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/geom/Point.h"
#include "platform/text/TextField.h"
#include "platform/time/Scheduler.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Drives the display tree as a player would, through the stage's pointer input, and moves the
// manual clock. Objects are found by a path of names ("a/b/c"), each a child of the one before,
// from the stage or from a given node. Taps, presses, drags and swipes start at the centre of
// the object's box on the stage and throw when the object is not on the stage, is hidden, lets
// the pointer through, or lies under something else that takes it there (tapAt tests those).
class UiDriver {
public:
    UiDriver(std::shared_ptr<platform::Stage> stage, platform::Scheduler& clock);

    [[nodiscard]] const std::shared_ptr<platform::Stage>& stage() const { return stage_; }

    // Null when some name on the path is missing.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> find(std::string_view path) const;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> find(const platform::DisplayObject& from,
                                                                std::string_view path) const;
    // As find, but a missing object (or one of another class) throws, naming the path.
    template <class T = platform::DisplayObject>
    [[nodiscard]] std::shared_ptr<T> get(std::string_view path) const {
        return as<T>(find(path), path);
    }
    template <class T = platform::DisplayObject>
    [[nodiscard]] std::shared_ptr<T> get(const platform::DisplayObject& from, std::string_view path) const {
        return as<T>(find(from, path), path);
    }

    // Down, up (and so a click) at the object's centre.
    void tap(const platform::DisplayObject& object);
    void tap(std::string_view path) { tap(*get(path)); }
    void tapAt(const platform::Point& at);
    // Down at the object's centre, without the up.
    void press(const platform::DisplayObject& object);
    void pressAt(const platform::Point& at);
    // Up where the pointer is.
    void release();
    void moveTo(const platform::Point& at);
    // Moves the pointer onto the object's centre without pressing.
    void hover(const platform::DisplayObject& object);
    // Turns the wheel by `delta` lines (negative: towards the user) over the object's centre.
    void wheel(const platform::DisplayObject& object, int delta);
    // Down at the centre, `steps` even moves by (dx, dy) in all, `msPerStep` of clock before each,
    // then up.
    void drag(const platform::DisplayObject& object, double dx, double dy, int steps = 4, int msPerStep = 0);
    // A quick horizontal swipe from the object's centre: +1 to the right, -1 to the left.
    void swipe(const platform::DisplayObject& object, int direction);

    // The keyboard, handed to the field that has the focus as the window hands it on.
    enum class Key { Backspace, Return, Left, Right, Home, End, Paste };
    void typeKeys(std::string_view utf8);
    void pressKey(Key key);

    // The plain text a field shows (markup dropped, "*" for each character of a password); throws
    // when the object is not a text field.
    [[nodiscard]] std::string textOf(const platform::DisplayObject& object) const;
    [[nodiscard]] std::string textOf(std::string_view path) const { return textOf(*get(path)); }
    // Taps the first character of the field's link to "event:" + `event`; throws when the field has
    // no such link or the pointer cannot reach it there.
    void followLink(const platform::TextField& field, std::string_view event);
    void followLink(std::string_view path, std::string_view event) {
        followLink(*get<platform::TextField>(path), event);
    }

    // The names of the node's visible children, bottom first.
    [[nodiscard]] std::vector<std::string> visibleChildren(const platform::DisplayObject& node) const;
    [[nodiscard]] platform::Point centreOf(const platform::DisplayObject& object) const;
    [[nodiscard]] const platform::Point& pointer() const { return pointer_; }
    void advance(int ms) { clock_.advance(ms); }

    // The names from the stage down to the object, for messages.
    [[nodiscard]] static std::string pathOf(const platform::DisplayObject& object);

private:
    template <class T>
    static std::shared_ptr<T> as(const std::shared_ptr<platform::DisplayObject>& found, std::string_view path) {
        if (!found) throw std::runtime_error("no display object at \"" + std::string(path) + "\"");
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) throw std::runtime_error("the display object at \"" + std::string(path) + "\" is of another class");
        return typed;
    }
    [[nodiscard]] platform::Point aimAt(const platform::DisplayObject& object) const;

    std::shared_ptr<platform::Stage> stage_;
    platform::Scheduler& clock_;
    platform::Point pointer_;
};

}  // namespace testsupport
