/*
 * Holds one RankView as its child and destroys it after the base window's own destroy(), then
 * drops the pointer so a repeat finds nothing left.
 */
#include "views/rank/RankBaseView.h"

#include "views/component/IconButton.h"
#include "views/rank/RankView.h"

namespace kestoria {

RankBaseView::RankBaseView() {
    rankView_ = std::make_shared<RankView>();
    addChild(rankView_);
}

RankBaseView::~RankBaseView() = default;

void RankBaseView::destroy() {
    BaseScreenView::destroy();
    if (rankView_) rankView_->destroy();
    rankView_.reset();
}

}  // namespace kestoria
