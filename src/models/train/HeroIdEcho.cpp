#include "models/train/HeroIdEcho.h"

#include <charconv>

namespace kestoria {

namespace {

// Every hero id starts with the hero kind and a comma.
constexpr std::string_view KIND = "4001";

}  // namespace

std::optional<std::uint32_t> HeroIdEcho::commandIdOf(std::string_view heroId) {
    std::string digits(heroId);
    const auto comma = digits.find(',');
    if (comma == std::string::npos) return std::nullopt;
    digits.erase(comma, 1);
    std::uint32_t echo = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), echo);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // Only an id that comes back unchanged may be sent: this also refuses other kinds, ids
    // with signs or blanks and numbers that do not fit.
    if (heroIdOf(echo) != heroId) return std::nullopt;
    return echo;
}

std::optional<std::string> HeroIdEcho::heroIdOf(std::uint32_t commandId) {
    std::string id = std::to_string(commandId);
    if (id.compare(0, KIND.size(), KIND) != 0) return std::nullopt;
    id.insert(KIND.size(), ",");
    return id;
}

}  // namespace kestoria
