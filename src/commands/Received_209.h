#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 209: military rank, investing in a region, the attack that
// enslaves a city and the vassals. Four operations test the flag (the attack loosely, the
// others strictly); the rest are stored whole for their screens. A made investment asks for the
// world map again before it confirms.
class Received_209 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_005(const platform::Value& fields);
};

}  // namespace kestoria
