#pragma once

#include "views/tip/ToolTipRegistration.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MouseEvent;
}  // namespace platform

namespace kestoria {

class BaseComponet;

// The tooltips: at most one registration per object, and one tip shared by all of them, made
// on the first show and kept for the run (replaced only by a registration that names another
// tip class). Only the first tip of a run waits: entering a registered object shows its tip at
// once when the tip has been made before, or when the last show or leave was under 100 ms ago;
// otherwise the tip shows 500 ms later, at the pointer of the moment of entering. Leaving, or
// the object's registration going (or the object itself), cancels a show still waiting.
class ToolTipRegister {
public:
    using Placement = ToolTipRegistration::Placement;
    using Leave = ToolTipRegistration::Leave;
    static constexpr int ShowDelay = 500;
    static constexpr int LimitDelay = 100;

    // The new registration, replacing the object's earlier one; none (and the earlier one stays)
    // for a missing object or placement.
    static ToolTipRegistration* Register(const std::shared_ptr<platform::DisplayObject>& target, Placement placement,
                                         std::string_view tipClass,
                                         const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                         Leave leave = {});
    // Drops the object's registration; an object without one, or none, changes nothing.
    static void UnRegister(const platform::DisplayObject* target);
    // Takes the tip off the screen and cancels a show still waiting.
    static void RemoveToolTip();

    // The shared tip, or null before the first show.
    [[nodiscard]] static BaseComponet* toolTip();
    [[nodiscard]] static const ToolTipRegistration* registrationOf(const platform::DisplayObject* target);
    [[nodiscard]] static std::size_t count();
    [[nodiscard]] static bool showPending();

private:
    friend class ToolTipRegistration;
    static void entered(const ToolTipRegistration& registration, const platform::MouseEvent& event);
    static void left(const ToolTipRegistration& registration);
    static void show(const ToolTipRegistration& registration, const platform::MouseEvent& event);
    static void cancelPending();
    static void takeTipOff();
};

}  // namespace kestoria
