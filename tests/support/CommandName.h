#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// A packet's two commands as the test logs write them: "200/23".
[[nodiscard]] inline std::string commandName(std::uint32_t command1, std::uint32_t command2) {
    return std::to_string(command1) + "/" + std::to_string(command2);
}

}  // namespace testsupport
