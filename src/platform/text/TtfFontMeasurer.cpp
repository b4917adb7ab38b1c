#include "platform/text/TtfFontMeasurer.h"

#include "platform/core/Trace.h"
#include "platform/text/FixedAdvanceMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

constexpr int MIN_PIXELS = 1;
constexpr int MAX_PIXELS = 1000;
// Measured advances kept before the cache starts over.
constexpr std::size_t MAX_CACHED = 1 << 16;

int pixelsOf(const TextFormat& format) {
    const double size = format.size.value_or(12);
    if (!std::isfinite(size)) return 12;
    return std::clamp(static_cast<int>(std::lround(std::clamp(size, -1e6, 1e6))), MIN_PIXELS, MAX_PIXELS);
}

}  // namespace

struct TtfFontMeasurer::Impl {
    // One open font file; size and style are set on it before each measurement.
    struct File {
        TTF_Font* font = nullptr;
        int id = 0;
        int pixels = -1;
        int style = -1;
    };
    // A font file set up for one format.
    struct Use {
        File* file = nullptr;
        int style = TTF_STYLE_NORMAL;
    };

    explicit Impl(FontFaceTable table) : faces(std::move(table)) {
        ready = TTF_Init() == 0;
        if (!ready) Trace::write(std::string("font engine does not start: ") + TTF_GetError());
    }

    ~Impl() {
        for (auto& [key, file] : files) {
            if (file.font) TTF_CloseFont(file.font);
        }
        if (ready) TTF_Quit();
    }

    File* open(const std::string& path, int index) {
        if (!ready || path.empty()) return nullptr;
        auto [it, fresh] = files.try_emplace({path, index});
        File& file = it->second;
        if (fresh) {
            file.id = static_cast<int>(files.size());
            file.font = TTF_OpenFontIndex(path.c_str(), 12, index);
            if (!file.font) Trace::write("font file cannot be opened: " + path + "; its texts are measured with fixed advances");
        }
        return file.font ? &file : nullptr;
    }

    // The primary face's file for the format, or the fallback's when the primary lacks `c`.
    Use use(const TextFormat& format, const char32_t* c) {
        const bool bold = format.bold.value_or(false);
        const int italic = format.italic.value_or(false) ? TTF_STYLE_ITALIC : 0;
        const auto pick = [&](const FontFaceTable::Face& face) -> Use {
            const bool boldFile = bold && !face.bold.empty();
            File* file = open(boldFile ? face.bold : face.regular, face.index);
            return {file, italic | (bold && !boldFile ? TTF_STYLE_BOLD : 0)};
        };
        Use primary = pick(faces.face(format.font.value_or("")));
        if (!primary.file || !c || TTF_GlyphIsProvided32(primary.file->font, *c)) return primary;
        Use fallback = pick(faces.fallback());
        if (fallback.file && TTF_GlyphIsProvided32(fallback.file->font, *c)) return fallback;
        return primary;
    }

    void prepare(const Use& u, int pixels) {
        File& f = *u.file;
        if (f.pixels != pixels) {
            TTF_SetFontSize(f.font, pixels);
            f.pixels = pixels;
        }
        if (f.style != u.style) {
            TTF_SetFontStyle(f.font, u.style);
            f.style = u.style;
        }
    }

    FontFaceTable faces;
    bool ready = false;
    std::map<std::pair<std::string, int>, File> files;
    std::unordered_map<std::uint64_t, double> advances;
    FixedAdvanceMeasurer fixed;
};

TtfFontMeasurer::TtfFontMeasurer(FontFaceTable faces) : impl_(std::make_unique<Impl>(std::move(faces))) {}

TtfFontMeasurer::~TtfFontMeasurer() = default;

double TtfFontMeasurer::advance(char32_t c, const TextFormat& format) {
    const auto use = impl_->use(format, &c);
    if (!use.file) return impl_->fixed.advance(c, format);
    const int pixels = pixelsOf(format);
    const std::uint64_t key = (static_cast<std::uint64_t>(use.file->id) << 44) |
                              (static_cast<std::uint64_t>(pixels) << 28) |
                              (static_cast<std::uint64_t>(use.style) << 24) | static_cast<std::uint64_t>(c & 0x1FFFFF);
    if (const auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
    impl_->prepare(use, pixels);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    const double measured = TTF_GlyphMetrics32(use.file->font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY,
                                               &adv) == 0
                                ? adv
                                : impl_->fixed.advance(c, format);
    if (impl_->advances.size() >= MAX_CACHED) impl_->advances.clear();
    impl_->advances.emplace(key, measured);
    return measured;
}

double TtfFontMeasurer::kerning(char32_t left, char32_t right, const TextFormat& format) {
    if (!format.kerning.value_or(false)) return 0;
    const auto a = impl_->use(format, &left);
    const auto b = impl_->use(format, &right);
    if (!a.file || a.file != b.file) return 0;
    impl_->prepare(a, pixelsOf(format));
    return TTF_GetFontKerningSizeGlyphs32(a.file->font, static_cast<Uint32>(left), static_cast<Uint32>(right));
}

FontMeasurer::LineBox TtfFontMeasurer::lineBox(const TextFormat& format) {
    const auto use = impl_->use(format, nullptr);
    if (!use.file) return impl_->fixed.lineBox(format);
    impl_->prepare(use, pixelsOf(format));
    return {static_cast<double>(TTF_FontAscent(use.file->font)), static_cast<double>(-TTF_FontDescent(use.file->font))};
}

}  // namespace platform
