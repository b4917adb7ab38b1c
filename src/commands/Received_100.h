#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 100: the server clock. Each reply replaces GameApp::timeSpan
// outright (no smoothing, no allowance for the time on the way), so that ServerTime equals the
// server's clock at the moment the reply is handled. A reply without a readable number leaves
// the clock as it was.
class Received_100 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_001(const platform::Value& fields);
};

}  // namespace kestoria
