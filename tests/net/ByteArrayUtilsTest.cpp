/*
 * Checks the byte search of ByteArrayUtils::IndexOf. The pattern's type decides which bytes are
 * sought: a number becomes four big-endian bytes, text its UTF-8 bytes, and arrays are taken byte
 * by byte. Any other pattern must throw.
 */
#include "net/ByteArrayUtils.h"

#include "PacketFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using kestoria::ByteArrayUtils;
using netfixtures::hex;
using platform::Value;

TEST(ByteArrayUtils, IndexOfEachKindOfPattern) {
    // "xWQNX" twice, the second time at 7.
    const auto bytes = hex("00 57514E58 0000 57514E58 01");
    struct Case {
        const char* what;
        Value pattern;
        int start;
        int expected;
    };
    // 1464946264 is 0x57514E58, the bytes of "WQNX". The number 1 is sought as 00 00 00 01, so the
    // lone 01 at the end does not match. A negative start counts from the end of the 12 bytes and
    // searches backwards: -6 means position 6, which passes over the match at 7 and finds the one
    // at 1.
    const Case cases[] = {
        {"uint, big-endian", Value(1464946264u), 0, 1},
        {"uint held as a double", Value(1464946264.0), 0, 1},
        {"small int as uint", Value(1), 0, -1},
        {"text as UTF-8", Value("WQNX"), 0, 1},
        {"byte array", Value::bytes({0x4E, 0x58, 0x00}), 0, 3},
        {"array of byte values", Value::array({0x58, 0x01}), 0, 10},
        {"from a start position", Value("WQNX"), 2, 7},
        {"start on the match", Value("WQNX"), 7, 7},
        {"after the last match", Value("WQNX"), 8, -1},
        {"start past the end", Value("WQNX"), 40, -1},
        {"longer than the bytes", Value::bytes(Value::BytesData(20, 0)), 0, -1},
        {"negative start: backwards from the end", Value("WQNX"), -1, 7},
        {"negative start: backwards from before the second", Value("WQNX"), -6, 1},
        {"negative start before the first", Value("WQNX"), -12, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(ByteArrayUtils::IndexOf(bytes, c.pattern, c.start), c.expected) << c.what;
}

TEST(ByteArrayUtils, OtherPatternsAreUnsupported) {
    const auto bytes = hex("57514E58");
    // -1 and 2.5 are numbers, but neither fits an unsigned 32-bit integer.
    for (const Value& pattern : {Value(), Value(true), Value(-1), Value(2.5), Value::object()}) {
        // EXPECT_THROW would check only the type; catching by hand lets the message be compared
        // too.
        try {
            (void)ByteArrayUtils::IndexOf(bytes, pattern);
            ADD_FAILURE() << pattern.toString() << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Unsupported Pattern");
        }
    }
}
