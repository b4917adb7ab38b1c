#include "classes/GameApp.h"

#include "Global.h"
#include "classes/CommandController.h"
#include "classes/ModelLocator.h"
#include "platform/core/SingletonReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/io/AssetsRoot.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/time/Scheduler.h"
#include "utils/OfferWallUtils.h"

#include <stdexcept>

namespace kestoria {

namespace {

GameApp* current = nullptr;

void resetStatics() {
    GameApp::ServerHost.clear();
    GameApp::ServerPort.clear();
    GameApp::SeverCode.clear();
    GameApp::WebsiteDomain.clear();
    GameApp::timeSpan = 0;
    GameApp::RootCon.reset();
}

}  // namespace

std::string GameApp::ServerHost;
std::string GameApp::ServerPort;
std::string GameApp::SeverCode;
std::string GameApp::WebsiteDomain;
double GameApp::timeSpan = 0;
std::shared_ptr<platform::DisplayObjectContainer> GameApp::RootCon;

namespace {

// Registered at start, so that a test which only sets the statics starts the next one clean.
[[maybe_unused]] const bool resetRegistered = (platform::SingletonReset::add(&resetStatics), true);

}  // namespace

GameApp::GameApp(std::unique_ptr<platform::Socket> socket) {
    if (current) throw std::logic_error("Single Instance Error!");
    current = this;
    try {
        commandController_ = std::make_unique<CommandController>(std::move(socket));
        modelLocator_ = std::make_unique<ModelLocator>();
    } catch (...) {
        // No destructor runs for a constructor that throws: the instance is withdrawn here.
        current = nullptr;
        throw;
    }
}

GameApp::~GameApp() {
    if (current == this) current = nullptr;
}

GameApp* GameApp::Instance() { return current; }

void GameApp::Start() {
    const auto version = platform::ApplicationDescriptor::versionNumber(platform::AssetsRoot::path());
    Global::Version = version && !version->empty() ? *version : "9.9.9";
    OfferWallUtils::getInstance().notification();
}

double GameApp::ServerTime() { return timeSpan + platform::Scheduler::current().getTimer(); }

}  // namespace kestoria
