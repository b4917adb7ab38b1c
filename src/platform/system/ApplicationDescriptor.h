#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The application descriptor, application.xml in the assets root:
// <application><versionNumber>1.1.1</versionNumber></application>.
class ApplicationDescriptor {
public:
    static constexpr std::string_view FILE_NAME = "application.xml";

    // The text of versionNumber, or nothing when the file, the element or its text is missing
    // or the file is not well-formed.
    [[nodiscard]] static std::optional<std::string> versionNumber(const std::filesystem::path& assetsRoot);
    // "<path>: <why>" when the file is there but cannot be read or is not well-formed; nothing
    // when it reads or is missing.
    [[nodiscard]] static std::optional<std::string> fault(const std::filesystem::path& assetsRoot);
};

}  // namespace platform
