#pragma once

#include "views/base/BaseView.h"

#include <memory>

namespace kestoria {

class CreateStep1;

// The character-creation screen: it shows its first step, a quick-start panel in first-start
// mode, from its creation and destroys it with itself.
class CreateView : public BaseView {
public:
    CreateView();

    void destroy() override;
    [[nodiscard]] const std::shared_ptr<CreateStep1>& step() const { return step_; }

private:
    std::shared_ptr<CreateStep1> step_;
};

}  // namespace kestoria
