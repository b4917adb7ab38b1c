#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

// The fold-out menu of the head-up display: a singleton made on first use and never destroyed,
// which each new head-up display adds to itself, so that it keeps its state across the screens
// without one. Frame 1 of its skin is the closed menu, frame 2 the open one.
class MenuView : public BaseView {
public:
    MenuView();

    static const std::shared_ptr<MenuView>& instance();

    // Fills the window and scene bars from the unlocked features. The bars come with the
    // menu's own opening and closing; until then there is nothing to fill.
    void showData() {}
};

}  // namespace kestoria
