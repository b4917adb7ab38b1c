#pragma once

#include "views/base/BaseScreenView.h"

namespace kestoria {

// The feast window: a tabbed window given no tabs, which lends its frame and close button to
// the feast list it holds.
class FeastBaseView : public BaseScreenView {
public:
    FeastBaseView();
    ~FeastBaseView() override;
};

}  // namespace kestoria
