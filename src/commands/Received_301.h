#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 301: the guild list, joining and leaving, creating a guild,
// members, applicants, the guild technologies, the guild's details, its notice and disbanding.
// Every operation is a row of its table. Most replies are stored whole for the guild window's
// tabs to test; six are tested here. The technology list becomes records and is stored whole,
// both from the same reply or neither.
class Received_301 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
