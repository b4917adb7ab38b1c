#include "Kestoria.h"

#include "classes/GameApp.h"
#include "classes/PreLoaderController.h"
#include "classes/ResouceList.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"
#include "platform/io/AssetsRoot.h"
#include "platform/system/ApplicationDescriptor.h"
#include "utils/ObjectUtils.h"

namespace kestoria {

std::shared_ptr<Kestoria> Kestoria::launch(platform::Stage& stage, Failure failure) {
    const auto skins = platform::AssetsRoot::path() / "skins";
    for (const auto& error : platform::AssetLibrary::instance().loadFolder(skins)) {
        // A fault inside a skin leaves that class to the fallback art (and the trace); a folder
        // or file that cannot be read or does not parse ends start-up.
        if (!error.wholeFile) continue;
        const auto file = error.file == skins.string() ? skins : skins / error.file;
        const std::string where = error.line != 0 ? ":" + std::to_string(error.line) : "";
        if (failure) failure("cannot load " + file.string() + where + ": " + error.message);
        return nullptr;
    }
    // A descriptor that is missing gives the fallback version; one that is there and does not
    // parse is a broken package.
    if (const auto fault = platform::ApplicationDescriptor::fault(platform::AssetsRoot::path())) {
        if (failure) failure("cannot load " + *fault);
        return nullptr;
    }
    auto root = std::make_shared<Kestoria>();
    stage.addChild(root);
    root->start(std::move(failure));
    return root;
}

void Kestoria::start(Failure failure) {
    // Our stage draws no focus frames, and the window always fits it centred: there is no focus
    // frame to switch off and no alignment to clear.
    auto container = std::make_shared<platform::Sprite>();
    GameApp::RootCon = container;
    addChild(container);
    auto mask = ObjectUtils::GetInstanceByClassName("GameMaskMc");
    addChild(mask);
    container->setMask(mask);
    [[maybe_unused]] const ResouceList resources;
    auto& preloader = PreLoaderController::Instance();
    preloader.setFailureHandler(std::move(failure));
    preloader.start();
}

}  // namespace kestoria
