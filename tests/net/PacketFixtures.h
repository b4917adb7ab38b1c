#pragma once

// Packets written out by hand from the wire layout, with their CRCs taken from zlib, and the
// helpers that tests use to make broken variants of them. Nothing here uses the encoder.

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace netfixtures {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint32_t MAGIC = 1464946264;  // "WQNX"

// Hexadecimal digits to bytes; spaces are ignored.
inline Bytes hex(std::string_view digits) {
    Bytes out;
    int high = -1;
    for (char ch : digits) {
        if (ch == ' ') continue;
        const int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::toupper(ch) - 'A' + 10;
        if (v < 0 || v > 15) throw std::invalid_argument("not a hex digit");
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline std::uint32_t zlibCrc(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

inline std::uint32_t readU32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b.at(at)} << 24 | std::uint32_t{b.at(at + 1)} << 16 | std::uint32_t{b.at(at + 2)} << 8 |
           b.at(at + 3);
}

inline void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Recomputes the header CRC (bytes 0..60) after a test changed the header.
inline void resealHeader(Bytes& p) { putU32(p, 60, zlibCrc(std::span(p).first(60))); }

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t to) { return Bytes(b.begin() + from, b.begin() + to); }

// The packet with one bit of a byte flipped.
inline Bytes flipped(Bytes p, std::size_t at) {
    p.at(at) ^= 0x01;
    return p;
}

// The packet with another Length, its header CRC recomputed.
inline Bytes withLength(Bytes p, std::uint32_t length) {
    putU32(p, 8, length);
    resealHeader(p);
    return p;
}

// Recomputes all three CRCs from the packet's own FieldCount and BodyLength, so that a packet
// broken in its lengths or values still passes the CRC checks.
inline void seal(Bytes& p) {
    const std::size_t n = readU32(p, 73);
    const std::size_t valuesAt = 77 + n;
    const std::size_t valuesEnd = std::min<std::size_t>(valuesAt + readU32(p, 65), p.size());
    putU32(p, 69, zlibCrc(std::span(p).subspan(valuesAt, valuesEnd - valuesAt)));
    putU32(p, 12, zlibCrc(std::span(p).subspan(64, valuesAt - 64)));
    resealHeader(p);
}

// 2026-01-01 00:00 UTC in ms (the manual clock's start) as a big-endian double, and 20 and 30 ms later.
inline constexpr std::string_view STAMP = "4279B76DAA800000";
inline constexpr std::string_view STAMP_20 = "4279B76DAA814000";
inline constexpr std::string_view STAMP_30 = "4279B76DAA81E000";

// A request 100/1 without fields, sent at STAMP: 77 bytes.
inline Bytes noFieldsRequest() {
    return join({hex("57514E58 00000001 0000004D 0F744682"),  // magic, Version, Length 77, BodyHeadCRC32
                 hex("0064 0001 00000000"),                   // Command1 100, Command2 1, CommandId 0
                 hex(STAMP), hex("0000000000000000 0000000000000000"),
                 hex("00000000 00000000 00000000"),  // reserved
                 hex("4E5AE3D5"),                    // HeadCRC32
                 hex("00 00000000 00000000 00000000")});  // BodyType, BodyLength, BodyDataCRC32, N
}

// The connection login 200/23 ["Zoë", a 32-digit digest, "S1"], sent at STAMP: 130 bytes.
inline Bytes loginRequest() {
    return join({hex("57514E58 00000001 00000082 CE8711AD"),  // Length 130
                 hex("00C8 0017 00000000"),                   // 200/23, CommandId 0
                 hex(STAMP), hex("0000000000000000 0000000000000000"),
                 hex("00000000 00000000 00000000"), hex("464F0A70"),
                 hex("00 00000032 F3D61620 00000003"),  // BodyLength 50, N 3
                 hex("0C 0C 0C"),
                 hex("00000004 5A6FC3AB"),  // "Zoë": 3 characters, 4 bytes of UTF-8
                 hex("00000020 6531306164633339343962613539616262653536653035376632306638383365"),
                 hex("00000002 5331")});
}
inline constexpr std::string_view LOGIN_DIGEST = "e10adc3949ba59abbe56e057f20f883e";

// The server's reply 200/24 to request id 7: [true, "ok", 5, 3000000000, 2.5], stamped sent,
// received and returned: 105 bytes.
inline Bytes reply() {
    return join({hex("57514E58 00000001 00000069 CB63CC96"), hex("00C8 0018 00000007"),
                 hex(STAMP), hex(STAMP_20), hex(STAMP_30), hex("00000000 00000000 00000000"), hex("7CE5A79F"),
                 hex("00 00000017 BA162B9B 00000005"),  // BodyLength 23, N 5
                 hex("02 0C 07 08 0A"),
                 hex("01"), hex("00000002 6F6B"), hex("00000005"), hex("B2D05E00"), hex("4004000000000000")});
}

// The push 202/5 with one table of two rows [[1, "a"], [2, "b"]]: 110 bytes.
inline Bytes tableReply() {
    return join({hex("57514E58 00000001 0000006E 5E91E7A6"), hex("00CA 0005 00000000"),
                 hex(STAMP), hex("0000000000000000 0000000000000000"), hex("00000000 00000000 00000000"),
                 hex("43834B05"),
                 hex("00 00000020 A2601557 00000001"),  // BodyLength 32, N 1
                 hex("0E"),
                 hex("0000001C 00000002 00000002 07 0C"),  // 28 bytes follow, C 2, R 2, codes 7 and 12
                 hex("00000001 00000001 61"), hex("00000002 00000001 62")});
}

}  // namespace netfixtures
