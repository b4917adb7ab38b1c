#include "support/HandlerTest.h"

#include <string>

namespace testsupport {

HandlerTest::HandlerTest() : HandlerTest(nullptr) {}

HandlerTest::HandlerTest(const std::function<void()>& beforeTheApp)
    : readyForTheApp_((beforeTheApp ? beforeTheApp() : void(), true)) {
    // Each request is listed when it leaves, so its order against the notices is the real one.
    socket.onFlush = [this] { recorder.flushed(); };
    app.commandController().socket().Connect("127.0.0.1", 9000);
    socket.acceptConnection();
    // What the link sends on its own when it connects (the connection login) is not the
    // handlers' doing.
    server.clearSent();
    clear();
}

// The recorder goes before the app's socket.
HandlerTest::~HandlerTest() { socket.onFlush = nullptr; }

void HandlerTest::deliver(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields,
                          std::uint32_t commandId) {
    server.deliver(server.packet(command1, command2, fields, commandId));
}

void HandlerTest::expectOperations(std::uint32_t command1, const std::vector<Operation>& cases) {
    for (const auto& c : cases) {
        clear();
        deliver(command1, c.op, c.fields);
        expectOutcome(std::to_string(command1) + "/" + std::to_string(c.op), timeline(), c.want, models(), c.stored,
                      c.wantStored);
    }
}

bool HandlerTest::watchdogRunning() const { return app.commandController().isCheckRun(); }

}  // namespace testsupport
