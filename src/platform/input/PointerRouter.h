#pragma once

#include "platform/geom/Point.h"
#include "platform/input/SwipeRecognizer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class InteractiveObject;
class Stage;

// Turns pointer positions on the stage into pointer events. Down, move and up go to the object
// under the pointer (the stage where nothing is) and bubble, so the stage hears every move and up;
// a click follows an up on the object that took the down; a swipe then goes to that object.
// First, if the object under the pointer changed: out on the old, roll out on each ancestor left,
// roll over on each entered (outermost first; never the stage), over on the new. Objects that
// left the stage meanwhile get nothing. A wheel turn goes to the object under the pointer, bubbling.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void down(const Point& at);
    void move(const Point& at);
    void up(const Point& at);
    void wheel(const Point& at, int delta);

private:
    using Chain = std::vector<std::weak_ptr<InteractiveObject>>;

    [[nodiscard]] std::shared_ptr<InteractiveObject> targetAt(const Point& at) const;
    void track(const std::shared_ptr<InteractiveObject>& target, const Point& at);
    [[nodiscard]] Chain chainOf(InteractiveObject* target) const;
    [[nodiscard]] bool onStage(const InteractiveObject& object) const;
    // Nothing for no object or one that is off the stage.
    void send(InteractiveObject* target, std::string_view type, bool bubbles, const Point& at,
              InteractiveObject* related = nullptr, int delta = 0);

    Stage& stage_;
    std::weak_ptr<InteractiveObject> over_;
    Chain overChain_;
    std::weak_ptr<InteractiveObject> pressed_;
    bool buttonDown_ = false;
    SwipeRecognizer swipe_;
};

}  // namespace platform
