#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The cooldown queue window, opened at level three by the head-up display's queue button. A
// transparent sheet under it takes the taps away from the screens below.
class CdListView : public BaseView {
public:
    CdListView();
};

}  // namespace kestoria
