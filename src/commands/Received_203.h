#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

// Handles the packets of family 203: buildings. Its operations are not handled yet, so every
// packet of the family is ignored.
class Received_203 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;
};

}  // namespace kestoria
