#include "views/fight/SliverView.h"

namespace kestoria {

SliverView::SliverView() { setView(SKIN_CLASS); }

}  // namespace kestoria
