/*
 * Runs start-up as a chain of callbacks: start() asks for the language file, onLanguage parses it
 * and asks for the configuration, and onConfig parses that and starts the application. Each step
 * is requested by the one before, so a failure ends the chain and app() stays null. Load errors
 * and parse errors both go to failure_, which has to be set by then to be heard.
 */
#include "classes/PreLoaderController.h"

#include "Global.h"
#include "classes/AssetsController.h"
#include "classes/GameApp.h"
#include "platform/io/AssetsRoot.h"
#include "platform/core/SingletonSlot.h"
#include "utils/ConfigUtils.h"
#include "utils/Language.h"

#include <stdexcept>

namespace kestoria {

namespace {

constexpr std::string_view PACKAGE = "assets/";

// The one that is constructed; the slot holds it when Instance() made it.
PreLoaderController* current = nullptr;

}  // namespace

PreLoaderController& PreLoaderController::Instance() {
    static platform::SingletonSlot<PreLoaderController> slot;
    return current ? *current : slot.get([] { return std::make_unique<PreLoaderController>(); });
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
    // Installed before the first file is queued, so that its failure is reported too. failure_ is
    // read when the error comes, not copied here.
    assets.setFailureHandler([this](const std::string& url, const std::string& reason) {
        if (failure_) failure_("cannot load " + url + ": " + reason);
    });
    assets.addLoaderURL(languageUrl(), [this](const std::string& text) { onLanguage(text); });
}

void PreLoaderController::refuse(const std::string& url) {
    // The address must begin with PACKAGE, which is cut off and replaced by the assets folder:
    // "assets/lan/x.xml" becomes lan/x.xml under that folder.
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
    // Stored before Start(), so app() already returns the object while Start() runs. WebsiteDomain
    // is set earlier still, ahead of the constructor.
    app_ = std::make_unique<GameApp>();
    app_->Start();
}

}  // namespace kestoria
