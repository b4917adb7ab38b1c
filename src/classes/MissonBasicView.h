#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The quest window: a tabbed window on the quest tabs (events, main quests, daily quests), opened
// on the given one.
class MissonBasicView : public BaseScreenView {
public:
    explicit MissonBasicView(int tab = 1);
    ~MissonBasicView() override;
};

}  // namespace kestoria
