#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The governing window: a tabbed window on the governing tabs (levy, grain market, zeppelin trade,
// consortium, smelting), opened on the given one.
class GovernBaseView : public BaseScreenView {
public:
    explicit GovernBaseView(int tab = 0);
    ~GovernBaseView() override;
};

}  // namespace kestoria
