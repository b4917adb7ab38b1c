/*
 * Shows a server notice and, through a callback run when the alert closes, hands over to the
 * command controller's reconnection.
 */
#include "commands/Received_999.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "commands/OperationTable.h"
#include "commands/ReplyNotice.h"
#include "net/CommandCodes.h"
#include "utils/FieldReader.h"

namespace kestoria {

using namespace CommandCodes;
void Received_999::execute(const SocketEnginePackage& package) { operations().execute(package); }

const OperationTable& Received_999::operations() {
    static const OperationTable table{
        {ServerNotice::NOTICE, &Received_999::execute_999},
    };
    return table;
}

// A push: field 0 is the server's text; a notice without one has nothing to show.
void Received_999::execute_999(const platform::Value& fields) {
    // Must come before fields[0] is read. An empty notice opens no alert, so it starts no
    // reconnection either.
    if (fields.size() == 0) return;
    ReplyNotice::alert(FieldReader::toText(fields[0]), &Received_999::onNoticeClosed);
}

void Received_999::onNoticeClosed() {
    // Without an application instance, closing the alert does nothing.
    if (GameApp* app = GameApp::Instance()) app->commandController().startAutoLink();
}

}  // namespace kestoria
