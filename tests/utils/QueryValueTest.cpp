/*
 * Checks that QueryValue::encode percent-encodes a value so that it cannot end its own query
 * parameter or start another.
 */
#include "utils/QueryValue.h"

#include <gtest/gtest.h>

using kestoria::QueryValue;

TEST(QueryValue, EncodesAllButUnreservedCharacters) {
    struct Row {
        const char* in;
        const char* out;
    };
    // A space becomes %20, not a plus sign, and a character of several UTF-8 bytes is encoded byte
    // by byte.
    const Row rows[] = {
        {"", ""},
        {"Abc-09._~", "Abc-09._~"},
        {"a b", "a%20b"},
        {"x&server=evil#frag", "x%26server%3Devil%23frag"},
        {"100%", "100%25"},
        {"a+b/c?d", "a%2Bb%2Fc%3Fd"},
        {"\xC3\xA9", "%C3%A9"},
        {"\r\n", "%0D%0A"},
    };
    for (const auto& r : rows) EXPECT_EQ(QueryValue::encode(r.in), r.out) << r.in;
}
