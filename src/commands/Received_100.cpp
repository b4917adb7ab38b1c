/*
 * Turns a server clock reply into an offset from the local timer, stored in GameApp::timeSpan,
 * then announces the change by event.
 */
#include "commands/Received_100.h"

#include "classes/GameApp.h"
#include "classes/GameDefine.h"
#include "commands/OperationTable.h"
#include "commands/Reply.h"
#include "net/CommandCodes.h"
#include "platform/time/Scheduler.h"
#include "utils/FieldReader.h"

#include <cmath>

namespace kestoria {

using namespace CommandCodes;
void Received_100::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_100::operations() {
    static const OperationTable table{
        {Clock::SERVER_TIME, &Received_100::execute_001},
    };
    return table;
}

// Field 0: the server clock in ms, any numeric field type or a text holding a number.
void Received_100::execute_001(const platform::Value& fields) {
    const platform::Value clock = fields[0];
    if (!clock.isNumber() && !clock.isString()) return;
    const double serverMs = FieldReader::number(clock);
    // NaN or infinity would carry into any time computed from the span.
    if (!std::isfinite(serverMs)) return;
    // For example, server 90000 at timer 4000 stores 86000; at timer 5000 the sum gives 91000.
    GameApp::timeSpan = serverMs - platform::getTimer();
    Reply::raise(GameDefine::EVENT_SERVER_TIME_UPDATE);
}

}  // namespace kestoria
