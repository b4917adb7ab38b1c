/*
 * Turns a scripted packet into wire bytes in stages: the client's writer lays down the heads, type
 * codes and field data are appended, the packet is sealed, and only then is the scripted damage
 * applied. values() resolves the same fields for display without encoding them. Both use
 * plainValue(), so the same nowMs gives the same clock values in each.
 */
#include "support/PacketForge.h"

#include "net/ByteWriter.h"
#include "net/FieldEncoder.h"
#include "net/PackageLayout.h"
#include "net/PackageWriter.h"
#include "net/SocketEnginePackage.h"

#include <algorithm>

namespace testsupport {

using kestoria::ByteWriter;
using kestoria::FieldEncoder;
using kestoria::FieldType;
using kestoria::PackageLayout;
using platform::Value;

namespace {

// A hostile table names its column codes, at most this many of them actually follow.
constexpr std::uint32_t HOSTILE_CODES_WRITTEN = 16;

// Arrays are searched at any depth, but an object counts only by its own clock key; its other
// members are not looked into.
bool hasClockCell(const Value& v) {
    if (v.isObject()) return v.has(ScriptField::CLOCK_CELL);
    if (!v.isArray()) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (hasClockCell(v[i])) return true;
    }
    return false;
}

// A copy of the table whose clock cells hold the server's clock now, plus their offsets.
Value stamped(const Value& v, double nowMs) {
    // An object with the clock key is replaced whole by a number: offset 5000 at nowMs 1000000
    // becomes 1005000.
    if (v.isObject()) return v.has(ScriptField::CLOCK_CELL) ? Value(nowMs + v[ScriptField::CLOCK_CELL].toNumber()) : v;
    if (!v.isArray()) return v;
    Value out = Value::array();
    for (std::size_t i = 0; i < v.size(); ++i) out.push(stamped(v[i], nowMs));
    return out;
}

Value plainValue(const ScriptField& f, double nowMs) {
    if (f.kind == ScriptField::Kind::Now) return Value(nowMs + f.offsetMs);
    return hasClockCell(f.value) ? stamped(f.value, nowMs) : f.value;
}

FieldType codeOf(const ScriptField& f, double nowMs) {
    // A hostile table is sent as a table whatever code the script forces; otherwise a forced code
    // wins over the one derived from the value.
    if (f.kind == ScriptField::Kind::HostileTable) return FieldType::Table;
    if (f.code) return static_cast<FieldType>(*f.code);
    return FieldEncoder::typeCodeOf(plainValue(f, nowMs));
}

void writeHostileTable(ByteWriter& out, const ScriptField& f) {
    // The declared length covers two 4-byte counts and one byte per code written: 1000 columns are
    // declared as 1000, yet 16 codes follow and the length is 24.
    const std::uint32_t written = std::min(f.columns, HOSTILE_CODES_WRITTEN);
    out.writeUInt32(8 + written);  // the bytes that really follow
    out.writeUInt32(f.columns);
    out.writeUInt32(f.rows);
    for (std::uint32_t c = 0; c < written; ++c) out.writeUInt8(static_cast<std::uint8_t>(FieldType::Int32));
}

}  // namespace

Value PacketForge::values(const ScriptPacket& packet, double nowMs) {
    Value out = Value::array();
    for (const auto& f : packet.fields) {
        if (f.kind == ScriptField::Kind::HostileTable) {
            out.push("<hostile table " + std::to_string(f.columns) + "x" + std::to_string(f.rows) + ">");
        } else {
            out.push(plainValue(f, nowMs));
        }
    }
    return out;
}

std::vector<std::uint8_t> PacketForge::forge(const ScriptPacket& packet, const ReceivedPacket* answering,
                                             double nowMs) const {
    kestoria::SocketEnginePackage head;
    head.Command1 = packet.command1;
    head.Command2 = packet.command2;
    // The script's own id comes first, then the request's, then 0 for a push.
    head.CommandId = packet.commandId.value_or(answering ? answering->commandId : 0);
    if (answering) {
        head.SendTimeStamp = answering->sendTimeStamp;
        head.ReceiveTimeStamp = answering->receiveTimeStamp;
    }
    const kestoria::PackageWriter writer(crc_);

    // The writer lays out the header and body head; the fields follow with their own codes.
    ByteWriter out;
    out.writeBytes(writer.write(head, MAGIC, 1, nowMs));
    const std::size_t n = packet.fields.size();
    // The head was given no fields, so the count in the body head is overwritten with the real
    // one.
    out.patchUInt32(PackageLayout::FIELD_COUNT, static_cast<std::uint32_t>(n));
    // All type codes come first, then all the data, in the same field order.
    for (const auto& f : packet.fields) out.writeUInt8(static_cast<std::uint8_t>(codeOf(f, nowMs)));
    for (const auto& f : packet.fields) {
        if (f.kind == ScriptField::Kind::HostileTable) {
            writeHostileTable(out, f);
        } else {
            FieldEncoder::writeAs(out, codeOf(f, nowMs), plainValue(f, nowMs));
        }
    }
    // Sealing has to follow the last field, as it works on the finished bytes.
    writer.seal(out, n);

    if (packet.length) {
        out.patchUInt32(PackageLayout::LENGTH, *packet.length);
        // The length was changed after sealing, so the header checksum is computed again over the
        // bytes before its own slot.
        out.patchUInt32(PackageLayout::HEAD_CRC, crc_.GetCRC32(out.bytes(), 0, PackageLayout::HEAD_CRC));
    }
    auto bytes = out.take();
    // The flip comes last, so no checksum is recomputed over it. An offset past the end changes
    // nothing, and the bit wraps at 8: bit 10 flips bit 2.
    if (packet.flip && packet.flip->offset < bytes.size()) {
        bytes[packet.flip->offset] ^= static_cast<std::uint8_t>(1u << (packet.flip->bit & 7));
    }
    return bytes;
}

}  // namespace testsupport
