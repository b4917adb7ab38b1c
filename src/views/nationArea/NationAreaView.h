#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The faction choice pop-up. Its screen is not built yet: it shows nothing.
class NationAreaView : public BaseView {
public:
    NationAreaView() = default;
};

}  // namespace kestoria
