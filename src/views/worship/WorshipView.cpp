#include "views/worship/WorshipView.h"

namespace kestoria {

WorshipView::WorshipView() { setView("worship.SacrificeScreen"); }

}  // namespace kestoria
