#pragma once

#include "commands/ICommandHandler.h"

namespace kestoria {

class OperationTable;

// Handles the packets of family 205: the levy and its events, soldiers, the grain market,
// dispatching, caravans, the limited-time event and worship. Every operation is a row of its
// table. About half the replies are stored whole for the screen that tests them; the others are
// tested here, and several confirm in the self-closing box and ask for fresh data, each in its
// own order (the levy shows the server's text after asking again, the levy event before).
class Received_205 final : public ICommandHandler {
public:
    void execute(const SocketEnginePackage& package) override;

private:
    [[nodiscard]] static const OperationTable& operations();
};

}  // namespace kestoria
