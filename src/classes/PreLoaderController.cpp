#include "classes/PreLoaderController.h"

#include "Global.h"
#include "classes/AssetsController.h"
#include "classes/GameApp.h"
#include "platform/io/AssetsRoot.h"
#include "platform/core/SingletonReset.h"
#include "utils/ConfigUtils.h"
#include "utils/Language.h"

#include <stdexcept>

namespace kestoria {

namespace {

constexpr std::string_view PACKAGE = "assets/";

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
    assets.addLoaderURL(languageUrl(), [this](const std::string& text) { onLanguage(text); });
}

void PreLoaderController::refuse(const std::string& url) {
    const std::string file = (platform::AssetsRoot::path() / url.substr(PACKAGE.size())).string();
    if (failure_) failure_("cannot load " + url + ": " + file + " does not parse");
}

void PreLoaderController::onLanguage(const std::string& text) {
    if (!Language::setXML(text)) {
        refuse(languageUrl());
        return;
    }
    AssetsController::Instance().addLoaderURL(configUrl(), [this](const std::string& t) { onConfig(t); });
}

std::string PreLoaderController::languageUrl() {
    return std::string(PACKAGE) + "lan/" + std::string(Global::DefaultLan) + ".xml";
}

std::string PreLoaderController::configUrl() {
    return std::string(PACKAGE) + "config/GameConfig_" + std::string(Global::GameCode) + ".xml";
}

void PreLoaderController::onConfig(const std::string& text) {
    if (!ConfigUtils::setXML(text)) {
        refuse(configUrl());
        return;
    }
    // The web site's host is a setting: the battle screen builds its battle link on it.
    GameApp::WebsiteDomain = ConfigUtils::getText("WebsiteDomain");
    app_ = std::make_unique<GameApp>();
    app_->Start();
}

}  // namespace kestoria
