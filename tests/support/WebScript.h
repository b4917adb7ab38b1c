#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What the stand-in web API answers. Each reply left empty (nullopt) is answered 404.
// A server whose host or port is empty points at the stand-in game server.
struct WebScript {
    struct Server {
        std::string code;
        std::string name;
        std::string host;  // empty: the stand-in game server's
        std::string port;  // empty: the stand-in game server's
        int type = 1;
        int islastsignin = 0;
    };

    std::optional<std::string> gameVersion;          // "min;max"
    std::optional<std::vector<Server>> servers;      // the server list
    std::optional<std::string> serverListBody;       // a body of its own for the list, sent in place of servers
    std::optional<std::string> newAccount;           // "1,name,password" or "0,message"
    std::optional<std::string> ticketFeedback;       // "1" when an answer waits
    std::optional<std::string> preValidate;          // "flag,message"
};

}  // namespace testsupport
