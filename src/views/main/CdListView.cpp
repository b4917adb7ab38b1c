#include "views/main/CdListView.h"

namespace kestoria {

CdListView::CdListView() {
    setView("cd.cdlist");
    drawBackground(0);
}

}  // namespace kestoria
