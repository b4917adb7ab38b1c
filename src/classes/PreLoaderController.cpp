#include "classes/PreLoaderController.h"

#include "Global.h"
#include "classes/AssetsController.h"
#include "classes/GameApp.h"
#include "platform/core/SingletonReset.h"
#include "utils/ConfigUtils.h"
#include "utils/Language.h"

#include <stdexcept>

namespace kestoria {

namespace {

PreLoaderController* current = nullptr;
std::unique_ptr<PreLoaderController>& owned() {
    static std::unique_ptr<PreLoaderController> instance;
    return instance;
}

}  // namespace

PreLoaderController& PreLoaderController::Instance() {
    if (!current) {
        owned() = std::make_unique<PreLoaderController>();
        platform::SingletonReset::add([] { owned().reset(); });
    }
    return *current;
}

PreLoaderController::PreLoaderController() {
    if (current) throw std::logic_error("Single Instance Error!");
    current = this;
}

PreLoaderController::~PreLoaderController() {
    if (current == this) current = nullptr;
}

void PreLoaderController::start() {
    auto& assets = AssetsController::Instance();
    assets.setFailureHandler([this](const std::string& url, const std::string& reason) {
        if (failure_) failure_("cannot load " + url + ": " + reason);
    });
    assets.addLoaderURL("assets/lan/" + std::string(Global::DefaultLan) + ".xml",
                        [this](const std::string& text) { onLanguage(text); });
}

void PreLoaderController::onLanguage(const std::string& text) {
    Language::setXML(text);
    AssetsController::Instance().addLoaderURL("assets/config/GameConfig_" + std::string(Global::GameCode) + ".xml",
                                              [this](const std::string& t) { onConfig(t); });
}

void PreLoaderController::onConfig(const std::string& text) {
    ConfigUtils::setXML(text);
    // The web site's host is a setting: the battle screen builds its battle link on it.
    GameApp::WebsiteDomain = ConfigUtils::getText("WebsiteDomain");
    app_ = std::make_unique<GameApp>();
    app_->Start();
}

}  // namespace kestoria
