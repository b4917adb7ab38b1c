#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 202: the world map, region pages (cities, farms, mines),
// conquest maps and NPCs, the attacks with their battle records, the team lobby with the
// team-battle record, and auto-battle. Most operations are rows of its table. An attack stores
// its fight id and raises its event before its follow-up requests, so the screen's request for
// the battle record leaves first. The conquest map opens its screen instead of storing.
class Received_202 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_004(const platform::Value& fields);
    static void execute_035(const platform::Value& fields);
    // The NPC group of the lobby, refilled from field 2 on.
    static void storeNpcGroup(const platform::Value& fields);
};

}  // namespace kestoria
