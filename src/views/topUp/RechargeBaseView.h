#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The top-up window: a tabbed window on the two top-up tabs, opened on the first.
class RechargeBaseView : public BaseScreenView {
public:
    RechargeBaseView();
    ~RechargeBaseView() override;
};

}  // namespace kestoria
