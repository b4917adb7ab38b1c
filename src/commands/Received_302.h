#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 302: the waiting rooms of the region war (operations 1 to 5)
// and the farm war (6 to 10), read alike, and the gold-mine war (11 to 21). The rooms keep
// their payload and side lists in FightAreaDataProxy, the gold-mine war its results and pushes
// in FightGoldDataProxy. Departing from the common failure display, the room payload and the
// command targets fail in the self-closing box, and entering the gold-mine war stores its flag
// and raises its event whatever the flag says.
class Received_302 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    // The player's own inspiration in a room; 302/7 of the farm war is read the same way.
    static void execute_003(const platform::Value& fields);
    static void execute_011(const platform::Value& fields);
};

}  // namespace kestoria
