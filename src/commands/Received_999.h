#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 999: the server notice. Its text is shown in the modal alert;
// closing the alert starts one reconnection attempt, and the replies to the connection login
// decide what follows. Nothing is stored or raised and no screen changes here.
class Received_999 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_999(const platform::Value& fields);
    static void onNoticeClosed();
};

}  // namespace kestoria
