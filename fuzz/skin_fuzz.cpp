// Feeds arbitrary text to the skin loader as one file and builds every class it accepted,
// with a few id-made names for its families.
#include "platform/assets/AssetLibrary.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::AssetLibrary library;
    (void)library.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    for (const auto& name : library.classNames()) (void)library.create(name);
    for (const char* name : {"hero_face_4010_0002", "equi_7004_0001", "a_1", "x"}) (void)library.create(name);
    return 0;
}
