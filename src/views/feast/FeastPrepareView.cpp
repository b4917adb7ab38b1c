#include "views/feast/FeastPrepareView.h"

namespace kestoria {

FeastPrepareView::FeastPrepareView() { setView("feast.FeastPrepareScreen"); }

}  // namespace kestoria
