/*
 * Compares MD5 digests with known values, including input with a zero byte and non-ASCII text.
 */
#include "platform/system/Md5.h"

#include <gtest/gtest.h>

using platform::Md5;

TEST(Md5, GivesTheLowerCaseHexDigestOfTheReferenceVectors) {
    const struct {
        const char* text;
        const char* digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The 62-character text leaves no room for the padding in its 64-byte block and the 80-digit
    // one is longer than a block, so both need a second.
    for (const auto& v : vectors) EXPECT_EQ(Md5::hexDigest(v.text), v.digest) << v.text;
    // The explicit length keeps the zero byte and the b; a plain literal would end at "a".
    EXPECT_EQ(Md5::hexDigest(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");  // every byte counts
    EXPECT_EQ(Md5::hexDigest("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");              // UTF-8 bytes
}
