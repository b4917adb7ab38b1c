#include "utils/VersionNumber.h"

#include <gtest/gtest.h>

#include <string_view>

using kestoria::VersionNumber;

TEST(VersionNumber, OrdersPartByPartByNumberOrByText) {
    struct Case {
        std::string_view a;
        std::string_view b;
        int want;  // the sign of compare(a, b)
    };
    const Case cases[] = {
        {"1.9.0", "1.10.0", -1},  // by number, where text would put 1.10.0 first
        {"1.10.0", "1.9.0", 1},
        {"1.1.1", "1.1.1", 0},
        {"2", "10", -1},
        {"1.01", "1.1", 0},        // leading zeros do not count
        {"1.0", "1.0.0", -1},      // more parts, the shared ones equal: newer
        {"1.0.0", "1.0", 1},
        {"1.0", "1.0.", -1},
        {"", "1.0", -1},           // an empty reply part is below every version
        {"", "", 0},
        {"1.0.0b", "1.0.0a", 1},   // not numbers: text
        {"1.0.a", "1.0.10", 1},    // one side not a number: text ("a" after "1")
        {"1.0.-1", "1.0.1", -1},
        {"123456789012345678901234567890", "123456789012345678901234567891", -1},  // no overflow
        {"1.\xEF\xBD\x9E", "1.\xF0\x9F\x98\x80", 1},  // text in 16-bit units: U+FF5E after a surrogate pair
    };
    for (const auto& c : cases) {
        const int got = VersionNumber::compare(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.want) << '"' << c.a << "\" vs \"" << c.b << '"';
    }
}
