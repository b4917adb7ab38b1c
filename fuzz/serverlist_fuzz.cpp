// Feeds arbitrary bytes to the server-list reader as a web API reply and reads every record it
// accepted.
#include "models/ServerListReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto servers = kestoria::ServerListReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!servers) return 0;
    std::string fields;
    for (const auto& s : *servers) {
        fields += s.code + s.name + s.host + s.port + std::to_string(s.type) + (s.islastsignin ? "1" : "0");
    }
    return 0;
}
