#pragma once

#include <string>
#include <string_view>

namespace kestoria {

// Percent-encodes a value that goes into the query of a web address (account names, server
// codes, versions, ticket values), so that no value can add keys or change the address.
// Unreserved characters (letters, digits, "-", ".", "_", "~") go out unchanged; every other
// byte of the UTF-8 text becomes "%" and two upper-case hexadecimal digits.
class QueryValue {
public:
    [[nodiscard]] static std::string encode(std::string_view value);
};

}  // namespace kestoria
