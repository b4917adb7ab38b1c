#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The hero window: a tabbed window on the hero tabs (info, equipment, training, power-up,
// recruit), opened on the given one.
class HeroBaseView : public BaseScreenView {
public:
    explicit HeroBaseView(int tab = 0);
    ~HeroBaseView() override;
};

}  // namespace kestoria
