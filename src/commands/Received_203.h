#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 203: the city's buildings. The building list is a push (the city
// asks for it with 203/4, whose own reply number is not handled); the upgrade information is
// stored from field 2; a started upgrade asks for the cooldowns again.
class Received_203 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
