#pragma once

#include "platform/controls/TabBar.h"

#include <string_view>

namespace kestoria {

// The tab column of the tabbed windows and the tab rows of the ranking window: the ready-made
// bar with its direction and gap set by text and number, starting with no tab selected, so that
// selecting any tab, the first one included, raises the change event.
class ExTabBar : public platform::TabBar {
public:
    static constexpr std::string_view VERTICAL = "vertical";

    ExTabBar();

    // "vertical" stacks the tabs downwards; any other text lays them side by side.
    using platform::TabBar::setDirection;
    void setDirection(std::string_view direction);
    // The gap in pixels between two tabs.
    void setDiv(double gap) { setGap(gap); }
};

}  // namespace kestoria
