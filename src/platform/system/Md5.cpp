/*
 * Hashes the bytes in one OpenSSL call and spells the digest out as hexadecimal text.
 */
#include "platform/system/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

std::string Md5::hexDigest(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A result other than 1 means failure, and the digest buffer must not be read then.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3a becomes "3a".
        hex.push_back(DIGITS[digest[i] >> 4]);
        hex.push_back(DIGITS[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace platform
