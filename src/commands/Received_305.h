#pragma once

#include "commands/ICommandHandler.h"
#include "platform/core/Value.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 305: the consortium's merchants, the zeppelin trade, smelting
// and the smelting teams. Every failure shows in the self-closing box, the result of a smelt's
// with the client's own text. Several operations fetch what they changed before raising their
// event, the trade after it; the team request 305/15 fetches the teams and the base data
// whatever its flag says.
class Received_305 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
    static void execute_015(const platform::Value& fields);
    static void execute_018(const platform::Value& fields);
    static void execute_024(const platform::Value& fields);
    // The members of the player's team, marked by the player's nickname.
    static void storeTeamMembers(const platform::Value& fields);
};

}  // namespace kestoria
