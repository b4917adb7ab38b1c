/*
 * Sends one fixed store command for one item, copying the id into an owned string so that the
 * request does not lean on the caller's buffer.
 */
#include "views/store/DegradeRequest.h"

#include "models/protocol/CMDProtocol.h"
#include "net/CommandCodes.h"
#include "platform/core/Value.h"
#include "views/base/ScreenKit.h"

#include <string>

namespace kestoria {

using namespace CommandCodes;

void DegradeRequest::send(std::string_view equipID) {
    ScreenKit::requestUnwatched(Store::FAMILY, Store::DEGRADE, CMDProtocol::CMD_STORAGE_EQUIP_BLIND,
                                platform::Value::array({std::string(equipID)}));
}

}  // namespace kestoria
