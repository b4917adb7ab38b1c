#pragma once

#include "views/base/BaseView.h"

namespace kestoria {

// The worship window, a plain window (not a tabbed one) opened at level three.
class WorshipView : public BaseView {
public:
    WorshipView();
};

}  // namespace kestoria
