#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 304: the notice board with its login reward and benefit offer,
// and the online reward, which arrives unasked in the reply layout. The online reward is taken
// only as a whole (minutes, name and count), so a short one never moves the reward's deadline.
class Received_304 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
