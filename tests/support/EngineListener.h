#pragma once

#include "net/SocketEngine.h"
#include "net/SocketEnginePackageEvent.h"
#include "platform/core/Lifetime.h"
#include "support/CommandName.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// A listener of the socket engine as the command controller will be: it logs every event it
// gets ("connect", "disconnect", "ioError", "200/24" for a packet) and can throw or close the
// link while handling a packet. With an engine it is the plain client of the loopback tests.
struct EngineListener : platform::Lifetime {
    explicit EngineListener(kestoria::SocketEngine& e) : engine(e) {
        using kestoria::SocketEngine;
        engine.addEventListener(SocketEngine::CONNECT, this, &EngineListener::onConnect);
        engine.addEventListener(SocketEngine::DISCONNECT, this, &EngineListener::onDisconnect);
        engine.addEventListener(SocketEngine::IO_ERROR, this, &EngineListener::onIOError);
        engine.addEventListener(SocketEngine::RECEIVEPACKAGE, this, &EngineListener::onPackage);
    }
    void onConnect() { log.push_back("connect"); }
    void onDisconnect() { log.push_back("disconnect"); }
    void onIOError() { log.push_back("ioError"); }
    void onPackage(kestoria::SocketEnginePackageEvent& e) {
        const std::string name = commandName(e.Package.Command1, e.Package.Command2);
        log.push_back(name);
        packages.push_back(e.Package);
        if (name == throwOn) throw std::runtime_error("boom");
        if (name == disconnectOn) engine.Disconnect();
    }
    [[nodiscard]] std::string joined() const {
        std::string out;
        for (const auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }
    [[nodiscard]] bool saw(const std::string& entry) const { return count(entry) > 0; }
    // How many times `entry` is in the log.
    [[nodiscard]] std::size_t count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }

    kestoria::SocketEngine& engine;
    std::vector<std::string> log;
    std::vector<kestoria::SocketEnginePackage> packages;
    std::string throwOn;
    std::string disconnectOn;
};

}  // namespace testsupport
