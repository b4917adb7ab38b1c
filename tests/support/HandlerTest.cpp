#include "support/HandlerTest.h"

namespace testsupport {

HandlerTest::HandlerTest() {
    app.commandController().socket().Connect("127.0.0.1", 9000);
    socket.acceptConnection();
    // What the link sends on its own when it connects (the connection login) is not the
    // handlers' doing.
    server.clearSent();
    clear();
}

void HandlerTest::deliver(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                          std::uint32_t commandId) {
    server.deliver(server.packet(command1, command2, fields, commandId));
}

bool HandlerTest::watchdogRunning() const { return app.commandController().isCheckRun(); }

}  // namespace testsupport
