/*
 * Forwards each call to the app's singletons, looked up afresh every time, so nothing is kept here
 * between packets.
 */
#include "commands/Reply.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "platform/events/Event.h"
#include "utils/FieldReader.h"

#include <string>

namespace kestoria {

ModelLocator& Reply::models() { return ModelLocator::Instance(); }

void Reply::raise(std::string_view event) { GameApp::Instance()->dispatchEvent(platform::Event(event)); }

void Reply::request(std::uint32_t command1, std::uint32_t command2, const platform::Value& fields, bool watch) {
    GameApp::Instance()->commandController().SendCommand(command1, command2, fields, watch);
}

void Reply::showFailure(const platform::Value& fields, ReplyNotice::Kind kind, std::size_t textField,
                        std::string_view prefix) {
    // With the default text field 1, a reply of one field, the bare flag, has size 1 and returns
    // here, so no notice opens.
    if (textField >= fields.size()) return;
    ReplyNotice::show(kind, std::string(prefix) + FieldReader::toText(fields[textField]));
}

}  // namespace kestoria
