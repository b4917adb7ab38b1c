#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 208: quests. Nothing is tested here: every reply is stored whole
// and announced, and the quest screens read its flag. The seven quest actions share one stored
// field, so a listener tells them apart only by the event.
class Received_208 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
