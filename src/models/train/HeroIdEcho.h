#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestoria {

// The request id that names a hero: the requests about one hero carry the digits of its id
// without the comma ("4001,123456" goes as 4001123456), and the server repeats that id in its
// reply. The id is the unsigned 32-bit number it was sent as, so a hero is given an echo only
// when the echo reads back as exactly its id; any other id has none and cannot be named so.
class HeroIdEcho {
public:
    HeroIdEcho() = delete;

    // The echo of a hero id "4001," and its number, or none.
    [[nodiscard]] static std::optional<std::uint32_t> commandIdOf(std::string_view heroId);
    // The hero id an echo names, or none when the echo names no hero.
    [[nodiscard]] static std::optional<std::string> heroIdOf(std::uint32_t commandId);
};

}  // namespace kestoria
