#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 303: the maid's state, its upgrade, the lists from which tasks
// are set up, and creating, cancelling and confirming tasks. Every operation is a row of its
// table and every failure shows the server's text in the modal alert. The lists the handler
// turns into records must be tables; creating and changing a task fetch the state they changed
// before raising their event.
class Received_303 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
