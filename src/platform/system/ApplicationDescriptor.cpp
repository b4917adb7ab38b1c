/*
 * Reads the application's XML descriptor, either for its version number or for the reason it does
 * not load.
 */
#include "platform/system/ApplicationDescriptor.h"

#include <pugixml.hpp>

namespace platform {

std::optional<std::string> ApplicationDescriptor::versionNumber(const std::filesystem::path& assetsRoot) {
    pugi::xml_document document;
    if (!document.load_file((assetsRoot / FILE_NAME).c_str())) return std::nullopt;
    // pugixml returns empty nodes for missing elements, so the chain needs no checks and ends in
    // an empty text.
    const std::string text = document.child("application").child("versionNumber").text().get();
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> ApplicationDescriptor::fault(const std::filesystem::path& assetsRoot) {
    const auto file = assetsRoot / FILE_NAME;
    std::error_code ec;
    // load_file reports a missing file as an error too, so absence is ruled out first.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    if (parsed) return std::nullopt;
    return file.string() + ": " + parsed.description();
}

}  // namespace platform
