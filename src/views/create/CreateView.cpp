/*
 * Makes the first-start panel its child on construction and destroys it ahead of the base view's
 * teardown.
 */
#include "views/create/CreateView.h"

#include "views/create/CreateStep1.h"

namespace kestoria {

CreateView::CreateView() : step_(std::make_shared<CreateStep1>(false)) { addChild(step_); }

void CreateView::destroy() {
    if (step_) step_->destroy();
    step_.reset();
    BaseView::destroy();
}

}  // namespace kestoria
