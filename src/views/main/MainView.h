#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The head-up display, the level-one view over every scene; on creation it asks for the
// cooldowns (200/6) and the activity list (200/15).
class MainView : public BaseView {
public:
    MainView();
};

}  // namespace kestoria
