#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The army window: a tabbed window on the army tabs (formation, enlist, technologies, rank-up,
// slaves), opened on the given one.
class ArmyBaseView : public BaseScreenView {
public:
    explicit ArmyBaseView(int tab = 0);
    ~ArmyBaseView() override;
};

}  // namespace kestoria
