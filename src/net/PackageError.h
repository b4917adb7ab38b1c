#pragma once

#include <stdexcept>
#include <string>

namespace kestoria {

// A received packet that breaks the format (a length out of bounds, a value read past its body,
// a table too large or too deep). Its text goes to the trace; the link is then dropped.
class PackageError : public std::runtime_error {
public:
    explicit PackageError(const std::string& text) : std::runtime_error("packet error: " + text) {}
};

}  // namespace kestoria
