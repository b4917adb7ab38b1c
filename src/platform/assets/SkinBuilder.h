#pragma once

#include "platform/assets/SkinNode.h"
#include "platform/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

// Builds the display objects of a skin tree: clips with their timelines (stopped ones stopped,
// buttons on frame 1), sprites, text fields, shapes, and nested instances made by `instanceOf`.
// Clips, sprites and buttons with a size get their placeholder box beneath their children.
// From each pool it builds the one alternative that `className` takes (PoolChoice).
class SkinBuilder {
public:
    using InstanceMaker = std::function<std::shared_ptr<DisplayObject>(std::string_view className)>;

    SkinBuilder(InstanceMaker instanceOf, std::string_view className)
        : instanceOf_(std::move(instanceOf)), className_(className) {}

    // Null only for an instance whose class cannot be made.
    [[nodiscard]] std::shared_ptr<DisplayObject> build(const SkinNode& node) const;

private:
    [[nodiscard]] std::shared_ptr<DisplayObject> make(const SkinNode& node) const;
    void fillContainer(DisplayObjectContainer& container, const SkinNode& node) const;

    InstanceMaker instanceOf_;
    std::string_view className_;
};

}  // namespace platform
