/*
 * Checks SdlCanvas pixel by pixel against plain arithmetic on a surface one row high. For many
 * starts, lengths and alphas it paints the same stretch twice, once as a run and once through a
 * coverage mask, over a ground whose colours differ. The expected value comes from mixed(), and
 * pixels outside the stretch must keep their ground.
 */
#include "platform/backend/sdl/SdlCanvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int WIDTH = 16;

struct Surface {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { SDL_FreeSurface(s); }
    // With a single row the pitch plays no part, so x alone finds the pixel; it must stay below
    // WIDTH.
    [[nodiscard]] Uint32& at(int x) const { return static_cast<Uint32*>(s->pixels)[x]; }
};

// A different opaque colour under every pixel.
Uint32 background(int x) { return 0xFF000000U | static_cast<Uint32>((x * 37) << 16 | (255 - x * 11) << 8 | (x * 91 % 256)); }

// Each channel: the paint over what lies below at `a` of 255, rounded to the nearest.
Uint32 mixed(Uint32 below, std::uint32_t rgb, int a) {
    Uint32 out = 0xFF000000U;
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>((below >> shift) & 0xFF);
        const int s = static_cast<int>((rgb >> shift) & 0xFF);
        // For example green 255 under paint 128 at a = 128: (255 * 127 + 128 * 128) / 255 =
        // 191.25, stored as 191.
        out |= static_cast<Uint32>(std::lround((d * (255 - a) + s * a) / 255.0)) << shift;
    }
    return out;
}

}  // namespace

TEST(SdlCanvasTest, TranslucentRunsAndCoverageMasksMixEveryPixelRounded) {
    constexpr std::uint32_t PAINT = 0xC08020;
    for (int alpha : {1, 77, 128, 254}) {
        for (int from = 0; from < 4; ++from) {
            // Starts 0 to 3 shift the run against the row, and lengths go up to its end: 16 pixels
            // from 0, but 13 from 3.
            for (int length = 1; length + from <= WIDTH; ++length) {
                Surface run;
                Surface masked;
                for (int x = 0; x < WIDTH; ++x) run.at(x) = masked.at(x) = background(x);
                platform::SdlCanvas(run.s).fill({{0, from, from + length}}, platform::Rgba::fromRgb(PAINT, alpha / 255.0),
                                                platform::PaintBlend::Normal);
                // Coverage varies along the mask, some of it none.
                platform::GlyphMask mask{length, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(length))};
                // Gives 255, 0, 229, 216, 0 and so on; the lowest value that is not zero is 60, at
                // i = 15, so the byte never wraps.
                for (int i = 0; i < length; ++i) mask.coverage[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 3 == 1 ? 0 : 255 - i * 13);
                platform::SdlCanvas(masked.s).mask(mask, from, 0, platform::Rgba::fromRgb(PAINT, alpha / 255.0),
                                                   platform::PaintBlend::Normal);
                for (int x = 0; x < WIDTH; ++x) {
                    const bool inside = x >= from && x < from + length;
                    ASSERT_EQ(run.at(x), inside ? mixed(background(x), PAINT, alpha) : background(x))
                        << "run alpha " << alpha << " from " << from << " length " << length << " at " << x;
                    const int c = inside ? mask.coverage[static_cast<std::size_t>(x - from)] : 0;
                    // Coverage and alpha are first joined into one whole alpha, then mixed: 229 at
                    // alpha 77 gives 69.15, so 69. At alpha 1 a coverage below 128 rounds to 0 and
                    // leaves the ground as it was.
                    const int a = static_cast<int>(std::lround(c * alpha / 255.0));
                    ASSERT_EQ(masked.at(x), c == 0 ? background(x) : mixed(background(x), PAINT, a))
                        << "mask alpha " << alpha << " from " << from << " length " << length << " at " << x;
                }
            }
        }
    }
}
