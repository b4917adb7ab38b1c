// Feeds arbitrary bytes to the configuration loader and reads items as text and as platform values.
#include "utils/ConfigUtils.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestoria::ConfigUtils::setXML(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)kestoria::ConfigUtils::getNodeById("API");
    (void)kestoria::ConfigUtils::getText("DefaultFont");
    (void)kestoria::ConfigUtils::getAndroidText("TapJoy_App_ID");
    return 0;
}
