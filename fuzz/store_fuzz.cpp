// Feeds arbitrary text to the local store's reader. A record it takes is written out and read
// again, which must write out the same: values keep their kinds across a save and a load (an
// infinity, written as null, is the one value a first save changes).
#include "platform/storage/StoreFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = platform::StoreFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!record) return 0;
    const std::string saved = platform::StoreFile::format(*record);
    const auto again = platform::StoreFile::parse(saved);
    if (!again || platform::StoreFile::format(*again) != saved) std::abort();
    return 0;
}
