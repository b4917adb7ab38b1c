/*
 * Puts the waiting overlay on the root container, takes it off and sets its title; without a root,
 * show() still changes the title.
 */
#include "views/loader/LoadDataView.h"

#include "classes/GameApp.h"
#include "platform/text/TextField.h"
#include "utils/Language.h"

namespace kestoria {

LoadDataView::LoadDataView() {
    setView("loading.loadDataMc");
    // The field belongs to the skin, so setView() has to run first.
    Language::setTxtByLanID(dis<platform::TextField>("titelTxt").get(), "2012,23043");
}

void LoadDataView::show(std::string_view title) {
    setChildText("titelTxt", title);
    if (GameApp::RootCon) GameApp::RootCon->addChild(holdOf(this));
}

void LoadDataView::hide() {
    if (GameApp::RootCon && parent() == GameApp::RootCon.get()) GameApp::RootCon->removeChild(this);
}

void LoadDataView::setLabel(std::string_view title) {
    if (!title.empty()) setChildText("titelTxt", title);
}

}  // namespace kestoria
