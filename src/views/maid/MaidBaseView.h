#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The maid window: a tabbed window on the maid tabs (who she is, her tasks, her upgrade), opened
// on the given one.
class MaidBaseView : public BaseScreenView {
public:
    explicit MaidBaseView(int tab = 0);
    ~MaidBaseView() override;

    // Sets the tabs again, enabled as the features now stand, and selects that tab; the tab
    // already shown stays as it is.
    void freshTab(int tab = 0);
    // The page is one of this window's tabs.
    [[nodiscard]] bool ownsPage(const BaseView* page) const;
};

}  // namespace kestoria
