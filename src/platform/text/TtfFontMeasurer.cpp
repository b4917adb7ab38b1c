/*
 * Measures characters with SDL_ttf and turns to fixed advances where no face is found for a
 * format. A query first picks the face, then prepares it for the pixel size, because SDL_ttf
 * answers for the font's current size and style. Only advances are cached.
 */
#include "platform/text/TtfFontMeasurer.h"

#include "platform/text/FixedAdvanceMeasurer.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

// Measured advances kept before the cache starts over.
constexpr std::size_t MAX_CACHED = 1 << 16;

}  // namespace

struct TtfFontMeasurer::Impl {
    explicit Impl(FontFaceTable table) : files(std::move(table)) {}

    FontFiles files;
    std::unordered_map<std::uint64_t, double> advances;
    FixedAdvanceMeasurer fixed;
};

TtfFontMeasurer::TtfFontMeasurer(FontFaceTable faces) : impl_(std::make_unique<Impl>(std::move(faces))) {}

// Defined here, where Impl is complete, as unique_ptr needs that to delete it.
TtfFontMeasurer::~TtfFontMeasurer() = default;

FontFiles& TtfFontMeasurer::files() { return impl_->files; }

double TtfFontMeasurer::advance(char32_t c, const TextFormat& format) {
    const auto use = impl_->files.use(format, &c);
    if (!use) return impl_->fixed.advance(c, format);
    const int pixels = FontFiles::pixelsOf(format);
    // The character takes the low 21 bits, the style starts at bit 24, the pixels at 28 and the
    // face at 44. A style of 16 or a pixel size of 65536 would spill into the next field and could
    // mix up entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(use->id) << 44) |
                              (static_cast<std::uint64_t>(pixels) << 28) |
                              (static_cast<std::uint64_t>(use->style) << 24) | static_cast<std::uint64_t>(c & 0x1FFFFF);
    if (const auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
    FontFiles::prepare(*use, pixels);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    // A nonzero result means failure, and the fixed advance is then cached in its place.
    const double measured =
        TTF_GlyphMetrics32(use->font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &adv) == 0
            ? adv
            : impl_->fixed.advance(c, format);
    if (impl_->advances.size() >= MAX_CACHED) impl_->advances.clear();
    impl_->advances.emplace(key, measured);
    return measured;
}

double TtfFontMeasurer::kerning(char32_t left, char32_t right, const TextFormat& format) {
    if (!format.kerning.value_or(false)) return 0;
    const auto a = impl_->files.use(format, &left);
    const auto b = impl_->files.use(format, &right);
    // Kerning pairs exist within one font, so characters taken from different faces get none.
    if (!a || !b || a->id != b->id) return 0;
    FontFiles::prepare(*a, FontFiles::pixelsOf(format));
    return TTF_GetFontKerningSizeGlyphs32(a->font, static_cast<Uint32>(left), static_cast<Uint32>(right));
}

FontMeasurer::LineBox TtfFontMeasurer::lineBox(const TextFormat& format) {
    const auto use = impl_->files.use(format, nullptr);
    if (!use) return impl_->fixed.lineBox(format);
    FontFiles::prepare(*use, FontFiles::pixelsOf(format));
    // SDL_ttf gives a descent below the baseline as negative; -3 becomes 3.
    return {static_cast<double>(TTF_FontAscent(use->font)), static_cast<double>(-TTF_FontDescent(use->font))};
}

}  // namespace platform
