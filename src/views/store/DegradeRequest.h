#pragma once

#include <cstdint>
#include <string_view>

namespace kestoria {

// The degrade 207/3 [item id] of the warehouse, enchant and reverse tabs: written straight by the
// socket engine with the request id CMDProtocol::CMD_STORAGE_EQUIP_BLIND, so it arms no reply
// watchdog; nothing goes while the link is down. (The enhance tab degrades the ordinary way.)
class DegradeRequest {
public:
    static void send(std::string_view equipID);
};

}  // namespace kestoria
