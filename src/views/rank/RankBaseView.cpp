#include "views/rank/RankBaseView.h"

#include "views/component/IconButton.h"

namespace kestoria {

RankBaseView::RankBaseView() = default;

RankBaseView::~RankBaseView() = default;

}  // namespace kestoria
