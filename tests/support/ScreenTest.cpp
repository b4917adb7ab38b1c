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

ScreenTest::ScreenTest() {
    const auto assets = platform::AssetsRoot::path();
    if (!platform::AssetLibrary::instance().loadFolder(assets / "skins").empty()) {
        throw std::runtime_error("the packaged skins do not load");
    }
    kestoria::Language::setXML(platform::FileText::read(assets / "lan/EN.xml").value_or(""));
    stage->addChild(root);
    kestoria::GameApp::RootCon = root;
}

kestoria::ViewController& ScreenTest::views() { return kestoria::ViewController::Instance(); }

}  // namespace testsupport
