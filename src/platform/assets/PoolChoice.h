#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Which entry of a pool of pictures a class name takes: the digits of the name, read in order
// as one decimal number, modulo the pool's size. The same name always takes the same entry,
// names whose numbers follow each other take entries that follow each other, and a name
// without digits takes the first.
class PoolChoice {
public:
    [[nodiscard]] static std::size_t of(std::string_view className, std::size_t poolSize);
};

}  // namespace platform
