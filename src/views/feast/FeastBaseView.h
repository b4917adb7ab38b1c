#pragma once

#include "views/base/BaseScreenView.h"

#include <memory>

namespace kestoria {

class FeastView;

// The feast window: a tabbed window given no tabs, which lends its frame and close button to
// the feast list it holds.
class FeastBaseView : public BaseScreenView {
public:
    FeastBaseView();
    ~FeastBaseView() override;

    void destroy() override;
    [[nodiscard]] const std::shared_ptr<FeastView>& feastView() const { return feastView_; }

private:
    std::shared_ptr<FeastView> feastView_;
};

}  // namespace kestoria
