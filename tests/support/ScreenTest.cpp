#include "support/ScreenTest.h"

#include "classes/GameApp.h"
#include "classes/ViewController.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/io/AssetsRoot.h"
#include "platform/io/FileText.h"
#include "utils/Language.h"

#include <stdexcept>

namespace testsupport {

PlainEvents::PlainEvents(std::vector<std::string_view> types) {
    for (const auto type : types) kestoria::GameApp::Instance()->addEventListener(type, this, &PlainEvents::onEvent);
}

void PlainEvents::onEvent(platform::Event& event) { seen_.push_back(event.type()); }

namespace {

// What the app's constructor finds at start-up: the asset library, the language table and the
// root container (the view controller it makes stands on it).
void artAndRootContainer() {
    const auto assets = platform::AssetsRoot::path();
    if (!platform::AssetLibrary::instance().loadFolder(assets / "skins").empty()) {
        throw std::runtime_error("the packaged skins do not load");
    }
    kestoria::Language::setXML(platform::FileText::read(assets / "lan/EN.xml").value_or(""));
    kestoria::GameApp::RootCon = std::make_shared<platform::Sprite>();
}

}  // namespace

ScreenTest::ScreenTest()
    : HandlerTest(&artAndRootContainer), root(std::static_pointer_cast<platform::Sprite>(kestoria::GameApp::RootCon)) {
    stage->addChild(root);
}

kestoria::ViewController& ScreenTest::views() { return kestoria::ViewController::Instance(); }

}  // namespace testsupport
