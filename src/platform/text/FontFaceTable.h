#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// Which font file draws a configured font name. A face without a bold file is emboldened by
// FreeType. Names the table lacks take the default face; characters a face lacks come from the
// fallback face (the CJK one), when it has them.
class FontFaceTable {
public:
    struct Face {
        std::string regular;
        std::string bold;  // empty: emboldened
        int index = 0;     // face index within a collection (.ttc)
    };

    FontFaceTable(std::map<std::string, Face, std::less<>> named, Face otherNames, Face fallback);

    // The fonts of Debian: "Arial", "Text" (and every unknown name) in DejaVu Sans; "Display",
    // the theme's titles, in Linux Biolinum Bold; "黑体" and "宋体" in WenQuanYi Micro Hei, which
    // also serves as the fallback.
    [[nodiscard]] static FontFaceTable debian();

    [[nodiscard]] const Face& face(std::string_view fontName) const;
    [[nodiscard]] const Face& fallback() const { return fallback_; }

private:
    std::map<std::string, Face, std::less<>> named_;
    Face otherNames_;
    Face fallback_;
};

}  // namespace platform
