#pragma once

#include "net/SocketEnginePackage.h"

#include <memory>
#include <type_traits>

namespace kestoria {

// What the command controller knows of a family's handler: one operation taking each received
// packet of the family. Handlers keep no state between packets.
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual void execute(const SocketEnginePackage& package) = 0;
};

// A handler class as the command table holds it until its family's first packet: the means of
// making its one instance.
using CommandClass = std::unique_ptr<ICommandHandler> (*)();

template <class Handler>
std::unique_ptr<ICommandHandler> newCommand() {
    static_assert(std::is_base_of_v<ICommandHandler, Handler>, "a handler class implements ICommandHandler");
    return std::make_unique<Handler>();
}

}  // namespace kestoria
