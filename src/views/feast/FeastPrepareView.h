#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The preparation window of a feast, which the head-up display opens at level three when the
// feast list asks for it.
class FeastPrepareView : public BaseView {
public:
    FeastPrepareView();
};

}  // namespace kestoria
