#pragma once

#include <string>
#include <string_view>

namespace platform {

// The MD5 digest of a text's bytes as 32 lower-case hexadecimal digits.
class Md5 {
public:
    [[nodiscard]] static std::string hexDigest(std::string_view text);
};

}  // namespace platform
