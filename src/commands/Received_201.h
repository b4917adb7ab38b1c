#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 201: chat. The system message and the incoming line are pushes
// stored whole; the history is stored as its table of rows. An incoming line asks for the running
// events again after its event, so the chat's own requests leave first. Entering the chat and
// sending a line only show a failure: a sent line comes back as an incoming line.
class Received_201 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
