/*
 * Maps font names to font files through a fixed table, with one face for unknown names and one for
 * missing characters.
 */
#include "platform/text/FontFaceTable.h"

#include <utility>

namespace platform {

FontFaceTable::FontFaceTable(std::map<std::string, Face, std::less<>> named, Face otherNames, Face fallback)
    : named_(std::move(named)), otherNames_(std::move(otherNames)), fallback_(std::move(fallback)) {}

FontFaceTable FontFaceTable::debian() {
    const Face dejaVuSans{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0};
    const Face microHei{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "", 0};
    // The same file serves as regular and bold, so a bold format finds a bold file and is not
    // emboldened a second time.
    const Face biolinumBold{"/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf",
                            "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf", 0};
    return FontFaceTable(
        {
            {"Arial", dejaVuSans},
            {"Text", dejaVuSans},
            {"Display", biolinumBold},
            {"黑体", microHei},
            {"宋体", microHei},
        },
        dejaVuSans, microHei);
}

const FontFaceTable::Face& FontFaceTable::face(std::string_view fontName) const {
    // The match is exact, so "arial" takes the default face; std::less<> lets the view be looked
    // up without building a string.
    const auto it = named_.find(fontName);
    return it == named_.end() ? otherNames_ : it->second;
}

}  // namespace platform
