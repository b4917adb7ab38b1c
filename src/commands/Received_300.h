#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 300: mail. The mail list and the send reply are stored whole
// whatever they say (their screens read the flag); opening and keeping a mail are stored whole
// on success only. The new-mail push marks that mail waits before its event is raised.
class Received_300 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_001(const platform::Value& fields);
};

}  // namespace kestoria
