#pragma once

#include "net/SocketEnginePackage.h"
#include "platform/events/Event.h"

#include <string_view>

namespace kestoria {

// A received packet that passed its checks, raised as SocketEngine::RECEIVEPACKAGE.
class SocketEnginePackageEvent : public platform::Event {
public:
    SocketEnginePackageEvent(std::string_view type, SocketEnginePackage package)
        : Event(type, false, false), Package(std::move(package)) {}

    SocketEnginePackage Package;
};

}  // namespace kestoria
