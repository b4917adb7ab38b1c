// Feeds arbitrary bytes to the language loader and looks an id up, with and without parameters.
#include "utils/Language.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestoria::Language::setXML(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)kestoria::Language::getLanguage("2012,01001");
    (void)kestoria::Language::getLanguage("2012,05012", {3, "{1}", platform::Value()});
    return 0;
}
