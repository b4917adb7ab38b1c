#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The item window: a tabbed window on the item tabs (warehouse, shop, enhance, dispatch, black
// market), opened on the given one.
class StoreBaseView : public BaseScreenView {
public:
    explicit StoreBaseView(int tab = 0);
    ~StoreBaseView() override;
};

}  // namespace kestoria
