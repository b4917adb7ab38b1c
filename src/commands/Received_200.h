#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

#include <cstdint>

namespace kestoria {

class OperationTable;

// Handles the packets of family 200: the connection login and entering the game, character
// creation, the player status and the cooldowns, unlocked features, tutorial steps, speed-ups,
// orders and build queues, running events, account binding and password change, top-up data.
// Most operations are rows of its table; the login roads and the speed-up are methods, since
// their events depend on the reply's values. Entering the game asks for the server clock last,
// unwatched, so that the requests of the screens it opens leave first.
class Received_200 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_001(const platform::Value& fields);
    static void execute_008(const platform::Value& fields, std::uint32_t commandId);
    static void execute_011(const platform::Value& fields);
    static void execute_024(const platform::Value& fields);
};

}  // namespace kestoria
