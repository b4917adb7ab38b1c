#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// Finds the file an image of a skin names: a relative path below the assets folder (no "..",
// not absolute), to an SVG or PNG file that can be read. Each file is looked at once per load.
class PictureFile {
public:
    struct Found {
        std::filesystem::path file;
        std::string fault;  // empty when the file is fine
    };

    explicit PictureFile(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] Found find(std::string_view src);

private:
    std::filesystem::path root_;
    std::map<std::string, Found, std::less<>> seen_;
};

}  // namespace platform
