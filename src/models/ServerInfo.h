#pragma once

#include <cstdint>
#include <string>

namespace kestoria {

// One game server of the web API's server list: what the player picks, what the login connects
// to, and what the local store keeps of the last login. The port is kept as text, as it arrives.
struct ServerInfo {
    std::string code;
    std::string name;
    std::string host;
    std::string port;
    std::int32_t type = 0;
    bool islastsignin = false;

    friend bool operator==(const ServerInfo&, const ServerInfo&) = default;
};

}  // namespace kestoria
