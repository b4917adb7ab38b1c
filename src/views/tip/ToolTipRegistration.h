#pragma once

#include "platform/core/Lifetime.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MouseEvent;
}

namespace kestoria {

class BaseComponet;

// One object's tooltip: how to place the tip (given the pointer event and the tip), the tip's
// class, the container that receives it and what to do when the pointer leaves. It listens for
// the pointer entering and leaving its target, which it does not keep alive, until it is dropped.
class ToolTipRegistration : public platform::Lifetime {
public:
    using Placement = std::function<void(const platform::MouseEvent& pointer, BaseComponet& tip)>;
    using Leave = std::function<void()>;

    ToolTipRegistration(const std::shared_ptr<platform::DisplayObject>& target, Placement placement,
                        std::string_view tipClass, const std::shared_ptr<platform::DisplayObjectContainer>& container,
                        Leave leave);
    ~ToolTipRegistration();
    ToolTipRegistration(const ToolTipRegistration&) = delete;
    ToolTipRegistration& operator=(const ToolTipRegistration&) = delete;

    [[nodiscard]] std::shared_ptr<platform::DisplayObject> target() const { return target_.lock(); }
    [[nodiscard]] bool targetGone() const { return target_.expired(); }
    [[nodiscard]] const Placement& placement() const { return placement_; }
    [[nodiscard]] const std::string& tipClass() const { return tipClass_; }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> container() const { return container_.lock(); }
    [[nodiscard]] const Leave& leave() const { return leave_; }

private:
    void onEnter(platform::MouseEvent& event);
    void onLeave();

    std::weak_ptr<platform::DisplayObject> target_;
    Placement placement_;
    std::string tipClass_;
    std::weak_ptr<platform::DisplayObjectContainer> container_;
    Leave leave_;
};

}  // namespace kestoria
