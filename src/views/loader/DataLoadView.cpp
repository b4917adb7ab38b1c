/*
 * Puts the loading clip on the root container; without a root, show() does nothing.
 */
#include "views/loader/DataLoadView.h"

#include "classes/GameApp.h"

namespace kestoria {

DataLoadView::DataLoadView() { setView("loading.LoaderDataMc"); }

void DataLoadView::show() {
    if (GameApp::RootCon) GameApp::RootCon->addChild(holdOf(this));
}

}  // namespace kestoria
