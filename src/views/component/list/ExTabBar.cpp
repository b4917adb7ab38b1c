/*
 * Starts the bar with nothing selected and maps direction text onto the base enum.
 */
#include "views/component/list/ExTabBar.h"

namespace kestoria {

ExTabBar::ExTabBar() { setSelectedIndex(-1); }

void ExTabBar::setDirection(std::string_view direction) {
    setDirection(direction == VERTICAL ? Direction::Vertical : Direction::Horizontal);
}

}  // namespace kestoria
