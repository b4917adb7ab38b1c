#pragma once

#include "platform/core/Value.h"

#include <string>

namespace testsupport {

// A one-line, JSON-like text of a value for logs and test messages: texts quoted and escaped,
// bytes as <bytes 00ff>, arrays in brackets, objects in braces.
class ValueText {
public:
    [[nodiscard]] static std::string describe(const platform::Value& value);
};

}  // namespace testsupport
