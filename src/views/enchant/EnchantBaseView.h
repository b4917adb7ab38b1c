#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The enchant window: a tabbed window on the enchant and reverse tabs, opened on the given one.
class EnchantBaseView : public BaseScreenView {
public:
    explicit EnchantBaseView(int tab = 0);
    ~EnchantBaseView() override;
};

}  // namespace kestoria
