/*
 * Opens font files on demand and picks one for a format and character. use() asks the face table
 * for a face, fileOf() and open() turn it into a cached file, and the result carries the style to
 * draw with. One open font is shared by many sizes and styles, so prepare() must run before each
 * measuring or drawing with it.
 */
#include "platform/text/FontFiles.h"

#include "platform/core/Trace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

FontFiles::FontFiles(FontFaceTable faces) : faces_(std::move(faces)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Trace::write(std::string("font engine does not start: ") + TTF_GetError());
}

FontFiles::~FontFiles() {
    for (auto& [key, file] : files_) {
        // Fonts have to be closed before TTF_Quit shuts the library down.
        if (file.font) TTF_CloseFont(file.font);
    }
    if (ready_) TTF_Quit();
}

int FontFiles::pixelsOf(double size) {
    if (!std::isfinite(size)) return 12;
    // The inner clamp comes first because lround has no defined result for values beyond long.
    // 12.5 gives 13, and 0.2 rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(std::clamp(size, -1e6, 1e6))), MIN_PIXELS, MAX_PIXELS);
}

int FontFiles::pixelsOf(const TextFormat& format) { return pixelsOf(format.size.value_or(12)); }

FontFiles::File* FontFiles::open(const std::string& path, int index) {
    if (!ready_ || path.empty()) return nullptr;
    // A failed open keeps its entry too, so it is neither retried nor traced again. Map entries do
    // not move, so pointers to them stay valid.
    auto [it, fresh] = files_.try_emplace({path, index});
    File& file = it->second;
    if (fresh) {
        file.id = static_cast<int>(files_.size());
        file.font = TTF_OpenFontIndex(path.c_str(), 12, index);
        if (!file.font) Trace::write("font file cannot be opened: " + path + "; its texts are measured with fixed advances");
    }
    return file.font ? &file : nullptr;
}

FontFiles::File* FontFiles::fileOf(const FontFaceTable::Face& face, bool boldFile) {
    // Keyed by the face's address, which holds because faces_ is not changed after construction.
    const auto key = std::make_pair(&face, boldFile);
    if (const auto it = byFace_.find(key); it != byFace_.end()) return it->second;
    File* file = open(boldFile ? face.bold : face.regular, face.index);
    byFace_.emplace(key, file);
    return file;
}

std::optional<FontFiles::Use> FontFiles::use(const TextFormat& format, const char32_t* c) {
    const bool bold = format.bold.value_or(false);
    const int italic = format.italic.value_or(false) ? TTF_STYLE_ITALIC : 0;
    struct Pick {
        File* file;
        int style;
    };
    const auto pick = [&](const FontFaceTable::Face& face) -> Pick {
        const bool boldFile = bold && !face.bold.empty();
        File* file = fileOf(face, boldFile);
        // The bold style is added only when no bold file is used, or the text would be thickened
        // twice.
        return {file, italic | (bold && !boldFile ? TTF_STYLE_BOLD : 0)};
    };
    Pick chosen = pick(faces_.face(format.font.value_or("")));
    if (chosen.file && c && !TTF_GlyphIsProvided32(chosen.file->font, *c)) {
        const Pick fallback = pick(faces_.fallback());
        // The fallback is taken only if it has the character; otherwise the format's own face
        // stays.
        if (fallback.file && TTF_GlyphIsProvided32(fallback.file->font, *c)) chosen = fallback;
    }
    if (!chosen.file) return std::nullopt;
    return Use{chosen.file->font, chosen.file->id, chosen.style, chosen.file};
}

void FontFiles::prepare(const Use& use, int pixels) {
    File& f = *use.file;
    pixels = std::clamp(pixels, MIN_PIXELS, MAX_PIXELS);
    // Changing size or style discards SDL_ttf's cached glyphs, so an unchanged value is skipped.
    // The initial -1 forces the first setting.
    if (f.pixels != pixels) {
        TTF_SetFontSize(f.font, pixels);
        f.pixels = pixels;
    }
    if (f.style != use.style) {
        TTF_SetFontStyle(f.font, use.style);
        f.style = use.style;
    }
}

}  // namespace platform
