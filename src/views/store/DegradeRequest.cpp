#include "views/store/DegradeRequest.h"

#include "classes/CommandController.h"
#include "classes/GameApp.h"
#include "models/protocol/CMDProtocol.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

void DegradeRequest::send(std::string_view equipID) {
    auto* app = GameApp::Instance();
    if (!app) return;
    app->commandController().socket().SendPackage2(Store::FAMILY, Store::DEGRADE, CMDProtocol::CMD_STORAGE_EQUIP_BLIND,
                                                   platform::Value::array({std::string(equipID)}));
}

}  // namespace kestoria
