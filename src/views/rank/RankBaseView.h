#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The ranking window: a tabbed window given no tabs, which lends its frame and close button to
// the ranking table it holds.
class RankBaseView : public BaseScreenView {
public:
    RankBaseView();
    ~RankBaseView() override;
};

}  // namespace kestoria
