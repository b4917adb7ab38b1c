#pragma once

#include "views/base/BaseScreenView.h"

#include <memory>

namespace kestoria {

class RankView;

// The ranking window: a tabbed window given no tabs, which lends its frame and close button to
// the ranking table it holds.
class RankBaseView : public BaseScreenView {
public:
    RankBaseView();
    ~RankBaseView() override;

    void destroy() override;
    [[nodiscard]] const std::shared_ptr<RankView>& rankView() const { return rankView_; }

private:
    std::shared_ptr<RankView> rankView_;
};

}  // namespace kestoria
