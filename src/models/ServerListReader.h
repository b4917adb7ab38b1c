#pragma once

#include "models/ServerInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kestoria {

// Reads the web API's server list: an XML body whose root element holds one `Server` element
// per game server, its fields in the attributes code, name, host, port, type and islastsignin.
// The records come in document order; a missing attribute reads as "", 0 or false. The body is
// outside input, so it is refused whole when it is not well-formed or carries a document type
// declaration; entities other than XML's own and character references are never expanded.
class ServerListReader {
public:
    ServerListReader() = delete;

    // The records, or none for a refused body. A root without `Server` elements gives an empty list.
    [[nodiscard]] static std::optional<std::vector<ServerInfo>> parse(std::string_view body);
};

}  // namespace kestoria
