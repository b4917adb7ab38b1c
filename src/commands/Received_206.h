#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 206: the technologies and their research, the formations, the
// blocks of one formation and placing heroes. The research reply is the one whose event carries
// the reply itself (a TechnologyEvent), raised whatever the reply says; its screen tests it.
class Received_206 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_002(const platform::Value& fields);
};

}  // namespace kestoria
