/*
 * Checks by its text that an image path stays inside the assets folder and by its first bytes that
 * the file is PNG or SVG, and remembers each answer, good or bad, under that path.
 */
#include "platform/assets/PictureFile.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace platform {

namespace {

constexpr std::array<unsigned char, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t SNIFF_BYTES = 1024;

bool looksLikePicture(const std::string& head) {
    // Both sides are compared as unsigned, since 0x89 held in a signed char is negative and would
    // not match.
    if (head.size() >= PNG_SIGNATURE.size() && std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), head.begin(),
                                                           [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return true;
    }
    return head.find("<svg") != std::string::npos;
}

}  // namespace

PictureFile::Found PictureFile::find(std::string_view src) {
    if (const auto it = seen_.find(src); it != seen_.end()) return it->second;
    Found found;
    const std::filesystem::path relative(src);
    // Whole path parts are compared with "..", so "a..b.png" passes. The root name test refuses
    // forms like "C:a.png", which Windows counts as relative.
    const bool inside = !relative.empty() && relative.is_relative() && !relative.has_root_name() &&
                        std::none_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; });
    if (!inside) {
        found.fault = "image \"" + std::string(src) + "\" is not a path inside the assets folder";
    } else {
        found.file = root_ / relative;
        std::ifstream in(found.file, std::ios::binary);
        std::string head(SNIFF_BYTES, '\0');
        if (in) in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // A file shorter than the buffer puts the stream in a failed state, so gcount gives the
        // real length: 300 bytes leave a head of 300, and a file that did not open leaves an empty
        // one.
        head.resize(in ? head.size() : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(found.file, ec) || head.empty()) {
            found.fault = "image file \"" + std::string(src) + "\" cannot be read";
        } else if (!looksLikePicture(head)) {
            found.fault = "image file \"" + std::string(src) + "\" is not an SVG or PNG picture";
        }
    }
    seen_.emplace(std::string(src), found);
    return found;
}

}  // namespace platform
