#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The maid window: a tabbed window on the maid tabs, opened on the given one.
class MaidBaseView : public BaseScreenView {
public:
    explicit MaidBaseView(int tab = 0);
    ~MaidBaseView() override;
};

}  // namespace kestoria
