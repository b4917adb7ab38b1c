#include "views/feast/FeastBaseView.h"

#include "views/component/IconButton.h"

namespace kestoria {

FeastBaseView::FeastBaseView() = default;

FeastBaseView::~FeastBaseView() = default;

}  // namespace kestoria
