#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

#include <cstdint>

namespace kestoria {

class OperationTable;

// Handles the packets of family 204: the hero lists, one hero's details, hiring and dismissing,
// training, power-up, retraining and hero seats. The replies about one hero (details, training
// state, power-up state) find it in the own heroes by the request id they echo, and are dropped
// when it names none. Operations 18 to 22 are pushes that carry the flag all the same.
class Received_204 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_002(const platform::Value& fields, std::uint32_t commandId);
    static void execute_003(const platform::Value& fields, std::uint32_t commandId);
    static void execute_005(const platform::Value& fields, std::uint32_t commandId);
    static void execute_011(const platform::Value& fields, std::uint32_t commandId);
    static void execute_018(const platform::Value& fields);
};

}  // namespace kestoria
