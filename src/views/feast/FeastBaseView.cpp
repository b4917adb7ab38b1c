/*
 * Builds the feast list as a child of the window and destroys both together.
 */
#include "views/feast/FeastBaseView.h"

#include "views/component/IconButton.h"
#include "views/feast/FeastView.h"

namespace kestoria {

FeastBaseView::FeastBaseView() {
    feastView_ = std::make_shared<FeastView>();
    addChild(feastView_);
}

FeastBaseView::~FeastBaseView() = default;

void FeastBaseView::destroy() {
    BaseScreenView::destroy();
    // The pointer held here keeps the list alive through the base's destroy().
    if (feastView_) feastView_->destroy();
    feastView_.reset();
}

}  // namespace kestoria
