#include "platform/system/ApplicationDescriptor.h"

#include <pugixml.hpp>

namespace platform {

std::optional<std::string> ApplicationDescriptor::versionNumber(const std::filesystem::path& assetsRoot) {
    pugi::xml_document document;
    if (!document.load_file((assetsRoot / FILE_NAME).c_str())) return std::nullopt;
    const std::string text = document.child("application").child("versionNumber").text().get();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace platform
