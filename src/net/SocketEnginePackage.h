#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <vector>

namespace kestoria {

// One packet, sent or received. To send, set the commands, the id and Fields (the values in wire
// order); the writer fills in lengths, CRCs and stamps. A received packet carries every header
// and body-head field as it arrived, its type codes and its decoded Fields.
class SocketEnginePackage {
public:
    std::uint32_t Version = 0;
    std::uint32_t Length = 0;
    std::uint32_t BodyHeadCRC32 = 0;
    std::uint32_t Command1 = 0;  // 16 bits on the wire
    std::uint32_t Command2 = 0;  // 16 bits on the wire
    std::uint32_t CommandId = 0;
    double SendTimeStamp = 0;     // ms since 1970-01-01 UTC
    double ReceiveTimeStamp = 0;
    double ReturnTimeStamp = 0;
    std::uint32_t HeadCRC32 = 0;
    int BodyType = 0;  // signed 8 bits on the wire; 0: typed fields
    std::uint32_t BodyLength = 0;
    std::uint32_t BodyDataCRC32 = 0;
    std::uint32_t FieldCount = 0;
    std::vector<std::uint8_t> FieldTypeArray;
    std::vector<std::uint8_t> Binary;  // reserved for a raw body; never written or read
    platform::Value Fields = platform::Value::array();
    // Received: a table longer than the packet limits keep was read as null, so the packet is
    // a malformed reply (PackageLimits::maxListRows).
    bool ListCut = false;
};

}  // namespace kestoria
