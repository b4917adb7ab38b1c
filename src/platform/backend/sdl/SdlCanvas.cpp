/*
 * Blends paint into the pixels of an SDL surface by integer arithmetic. The painting calls turn a
 * colour into whole channels with paintOf(), then hand the shape down: opaque fills to
 * fillOpaque() and SDL, other runs to blendRun(), masks to their own loops. over() and over4()
 * round alike, so the place where a run passes from one to the other cannot be seen. setClip()
 * keeps clip_ within the surface, and the loops that write pixels rely on that for valid
 * addresses.
 */
#include "platform/backend/sdl/SdlCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

Uint32 channel(double v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); }

// x / 255, rounded, for x up to 255 * 255.
inline Uint32 div255(Uint32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The paint (red and blue side by side in `rb`, green in `g`, as in a pixel) over the pixel at
// alpha `a`: two multiplications a pixel.
inline Uint32 over(Uint32 d, Uint32 rb, Uint32 g, Uint32 a) {
    // No field carries into the next: 255 x 255 + 128 is 65153, and the fold adds at most 254,
    // still below 65536. For 100 below, paint 200 and alpha 128 the sum is 12700 + 25600 + 128 =
    // 38428, and the fold gives 150.
    const Uint32 na = 255 - a;
    Uint32 outRb = (d & 0xFF00FFU) * na + rb * a + 0x800080U;
    Uint32 outG = (d & 0x00FF00U) * na + g * a + 0x008000U;
    outRb = ((outRb + ((outRb >> 8) & 0xFF00FFU)) >> 8) & 0xFF00FFU;
    outG = ((outG + ((outG >> 8) & 0x00FF00U)) >> 8) & 0x00FF00U;
    return 0xFF000000U | outRb | outG;
}

// Screen, mixed in at alpha `a`: each channel d + s (255 - d) a / 255^2.
inline Uint32 screen(Uint32 d, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    // The added part is at most 255 - d, so no channel overflows. For d 100, s 200 and a 128: 200
    // x 128 / 255 is 100, 100 x 155 / 255 is 61, and the result is 161.
    const Uint32 dr = (d >> 16) & 0xFF;
    const Uint32 dg = (d >> 8) & 0xFF;
    const Uint32 db = d & 0xFF;
    return 0xFF000000U | ((dr + div255(div255(r * a) * (255 - dr))) << 16) |
           ((dg + div255(div255(g * a) * (255 - dg))) << 8) | (db + div255(div255(b * a) * (255 - db)));
}

#if defined(__SSE2__)
// over() on four pixels, in 16-bit lanes: each channel (d (255 - a) + s a + 128) folded by /255
// exactly as over() rounds. `na` holds 255 - a for each channel of two pixels, `sa` s a + 128.
inline __m128i overHalf(__m128i d, __m128i na, __m128i sa) {
    // The sum reaches 65153 at most, past a signed lane but within 16 bits; the low half of the
    // product and the logical shifts treat it as unsigned.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, na), sa);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

inline void over4(Uint32* at, __m128i naLo, __m128i saLo, __m128i naHi, __m128i saHi) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // The low half holds pixels 0 and 1, the high half pixels 2 and 3. After overHalf() the colour
    // lanes are at most 255, so packing saturates nothing, and the alpha lane is overwritten
    // whatever it held.
    const __m128i lo = overHalf(_mm_unpacklo_epi8(d, zero), naLo, saLo);
    const __m128i hi = overHalf(_mm_unpackhi_epi8(d, zero), naHi, saHi);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
}
#endif

}  // namespace

// The clip is set before the check in the body, hence the guards against a null surface.
SdlCanvas::SdlCanvas(SDL_Surface* surface)
    : surface_(surface), clip_{0, 0, surface ? surface->w : 0, surface ? surface->h : 0} {
    if (!surface_ || (surface_->format->format != SDL_PIXELFORMAT_ARGB8888 &&
                      surface_->format->format != SDL_PIXELFORMAT_RGB888)) {
        throw std::invalid_argument("the canvas needs a 32-bit xRGB surface");
    }
}

void SdlCanvas::setClip(const PixelBox& clip) {
    clip_ = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, surface_->w),
             std::min(clip.bottom, surface_->h)};
    // fillOpaque() is clipped by SDL and blendRun() by clip_, so both must be set together. A box
    // with its sides crossed becomes a rectangle of size zero, which draws nothing.
    const SDL_Rect r{clip_.left, clip_.top, std::max(clip_.right - clip_.left, 0),
                     std::max(clip_.bottom - clip_.top, 0)};
    SDL_SetClipRect(surface_, &r);
}

void SdlCanvas::clear(std::uint32_t rgb) {
    SDL_SetClipRect(surface_, nullptr);
    SDL_FillRect(surface_, nullptr, 0xFF000000U | (rgb & 0xFFFFFF));
    setClip(clip_);
}

SdlCanvas::Paint SdlCanvas::paintOf(const Rgba& color, PaintBlend blend) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a), blend};
}

void SdlCanvas::fill(const std::vector<Span>& spans, const Rgba& color, PaintBlend blend) {
    const Paint p = paintOf(color, blend);
    if (spans.empty() || p.a == 0) return;
    // Screen depends on what lies beneath even at full alpha, so it goes pixel by pixel.
    if (p.a == 255 && blend == PaintBlend::Normal) {
        fillOpaque(spans, 0xFF000000U | (p.r << 16) | (p.g << 8) | p.b);
        return;
    }
    for (const Span& s : spans) blendRun(s.y, s.x0, s.x1, p);
}

void SdlCanvas::fillOpaque(const std::vector<Span>& spans, Uint32 pixel) {
    rects_.clear();
    // Rows come top to bottom, each left to right. A row made of the same runs as the row
    // before lengthens that row's rectangles instead of adding its own.
    std::size_t prevBegin = 0;
    std::size_t prevEnd = 0;  // the previous row's rectangles: rects_[prevBegin, prevEnd)
    std::size_t i = 0;
    while (i < spans.size()) {
        std::size_t j = i;
        while (j < spans.size() && spans[j].y == spans[i].y) ++j;
        const std::size_t n = j - i;
        // The first row has nothing before it, so it never matches. Runs 10 to 20 on rows 5 and 6
        // give one rectangle at (10, 5), 10 wide and 2 high; the same run on row 8 starts another,
        // because the old one ends at 7.
        bool same = n == prevEnd - prevBegin;
        for (std::size_t k = 0; same && k < n; ++k) {
            const SDL_Rect& r = rects_[prevBegin + k];
            const Span& s = spans[i + k];
            same = r.x == s.x0 && r.x + r.w == s.x1 && r.y + r.h == s.y;
        }
        if (same) {
            for (std::size_t k = 0; k < n; ++k) ++rects_[prevBegin + k].h;
        } else {
            prevBegin = rects_.size();
            for (std::size_t k = i; k < j; ++k) rects_.push_back({spans[k].x0, spans[k].y, spans[k].x1 - spans[k].x0, 1});
            prevEnd = rects_.size();
        }
        i = j;
    }
    SDL_FillRects(surface_, rects_.data(), static_cast<int>(rects_.size()), pixel);
}

void SdlCanvas::blendRun(int y, int x0, int x1, const Paint& p) {
    // The row must lie inside the clip before rowAt() makes an address of it. Columns clipped to
    // nothing leave x0 at or past x1, and the loops do not run.
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    Uint32* row = rowAt(y);
    const Uint32 a = p.a;
    if (p.blend == PaintBlend::Normal) {
        const Uint32 rb = (p.r << 16) | p.b;
        const Uint32 g = p.g << 8;
        int x = x0;
#if defined(__SSE2__)
        const __m128i na = _mm_set1_epi16(static_cast<short>(255 - a));
        // May pass 32767, as 255 x 254 + 128 does, but only the low 16 bits matter. Lanes run
        // blue, green, red, alpha, as the pixel lies in memory.
        const auto sa = [&](Uint32 c) { return static_cast<short>(c * a + 128); };
        const __m128i paint = _mm_setr_epi16(sa(p.b), sa(p.g), sa(p.r), 0, sa(p.b), sa(p.g), sa(p.r), 0);
        for (; x + 4 <= x1; x += 4) over4(row + x, na, paint, na, paint);
#endif
        for (; x < x1; ++x) row[x] = over(row[x], rb, g, a);
    } else {
        for (int x = x0; x < x1; ++x) row[x] = screen(row[x], p.r, p.g, p.b, a);
    }
}

void SdlCanvas::mask(const GlyphMask& m, int x, int y, const Rgba& color, PaintBlend blend) {
    const Paint p = paintOf(color, blend);
    if (p.a == 0 || m.width <= 0) return;
    const int left = std::max(x, clip_.left);
    const int right = std::min(x + m.width, clip_.right);
    const int top = std::max(y, clip_.top);
    const int bottom = std::min(y + m.height, clip_.bottom);
    const Uint32 rb = (p.r << 16) | p.b;
    const Uint32 g = p.g << 8;
    for (int row = top; row < bottom; ++row) {
        Uint32* out = rowAt(row);
        // Offsets count from the mask's own corner, not the clipped one, so a shape cut at the
        // left or top keeps its place.
        const std::uint8_t* cover = m.coverage.data() + static_cast<std::size_t>((row - y) * m.width);
        if (blend == PaintBlend::Normal) {
            int px = left;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            const __m128i alpha = _mm_set1_epi16(static_cast<short>(p.a));
            const __m128i half = _mm_set1_epi16(128);
            const __m128i full = _mm_set1_epi16(255);
            const __m128i colour = _mm_setr_epi16(static_cast<short>(p.b), static_cast<short>(p.g),
                                                  static_cast<short>(p.r), 0, static_cast<short>(p.b),
                                                  static_cast<short>(p.g), static_cast<short>(p.r), 0);
            for (; px + 4 <= right; px += 4) {
                Uint32 four;
                std::memcpy(&four, cover + (px - x), sizeof four);
                // Four uncovered pixels are left alone; an uncovered one among covered ones gets
                // alpha 0, which gives back its colour.
                if (four == 0) continue;
                // Each pixel's alpha, div255(c a) as in the loop below, spread over its channels.
                __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
                c = _mm_add_epi16(_mm_mullo_epi16(c, alpha), half);
                c = _mm_srli_epi16(_mm_add_epi16(c, _mm_srli_epi16(c, 8)), 8);
                // The alphas c0 to c3 are doubled, then doubled again: aLo holds c0 four times and
                // c1 four times, aHi the same for c2 and c3.
                const __m128i pairs = _mm_unpacklo_epi16(c, c);
                const __m128i aLo = _mm_unpacklo_epi32(pairs, pairs);
                const __m128i aHi = _mm_unpackhi_epi32(pairs, pairs);
                over4(out + px, _mm_sub_epi16(full, aLo), _mm_add_epi16(_mm_mullo_epi16(colour, aLo), half),
                      _mm_sub_epi16(full, aHi), _mm_add_epi16(_mm_mullo_epi16(colour, aHi), half));
            }
#endif
            for (; px < right; ++px) {
                if (const Uint32 c = cover[px - x]; c != 0) out[px] = over(out[px], rb, g, div255(c * p.a));
            }
        } else {
            for (int px = left; px < right; ++px) {
                if (const Uint32 c = cover[px - x]; c != 0) out[px] = screen(out[px], p.r, p.g, p.b, div255(c * p.a));
            }
        }
    }
}

void SdlCanvas::pixels(const std::vector<std::uint32_t>& argb, int width, int height, int x, int y, const Rgba& tint,
                       const ColorTransform& colors, PaintBlend blend) {
    if (tint.a <= 0 || width <= 0) return;
    const int left = std::max(x, clip_.left);
    const int right = std::min(x + width, clip_.right);
    const int top = std::max(y, clip_.top);
    const int bottom = std::min(y + height, clip_.bottom);
    for (int row = top; row < bottom; ++row) {
        const std::uint32_t* in = argb.data() + static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width);
        for (int px = left; px < right; ++px) {
            const std::uint32_t v = in[px - x];
            // Checked before the transform, so a transform that adds alpha cannot make an empty
            // pixel show.
            if ((v >> 24) == 0) continue;
            Rgba c{((v >> 16) & 0xFF) * tint.r / 255, ((v >> 8) & 0xFF) * tint.g / 255, (v & 0xFF) * tint.b / 255,
                   (v >> 24) * tint.a / 255};
            if (!colors.identity()) c = colors.apply(c);
            blendRun(row, px, px + 1, paintOf(c, blend));
        }
    }
}

void SdlCanvas::lines(const std::vector<Point>& points, const Rgba& color, PaintBlend blend) {
    const Paint p = paintOf(color, blend);
    if (points.size() < 2 || p.a == 0) return;
    for (const Point& q : points) {
        // One unusable point drops the whole line: converting it to int could be undefined, and
        // the bound also limits the steps of the walk below.
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::abs(q.x) > 1e6 || std::abs(q.y) > 1e6) return;
    }
    // One pixel per step along the longer axis; a shared end point is painted once.
    for (std::size_t i = 1; i < points.size(); ++i) {
        int x = static_cast<int>(std::floor(points[i - 1].x));
        int y = static_cast<int>(std::floor(points[i - 1].y));
        const int x1 = static_cast<int>(std::floor(points[i].x));
        const int y1 = static_cast<int>(std::floor(points[i].y));
        const int dx = std::abs(x1 - x);
        const int dy = -std::abs(y1 - y);
        const int sx = x < x1 ? 1 : -1;
        const int sy = y < y1 ? 1 : -1;
        // The error term decides which axis steps: from (0, 0) to (3, 1) it starts at 2, and the
        // walk paints (0, 0), (1, 0), (2, 1), (3, 1).
        int err = dx + dy;
        const bool last = i + 1 == points.size();
        for (;;) {
            const bool end = x == x1 && y == y1;
            // A joint is left to the next segment; painted twice, a translucent colour would be
            // stronger there.
            if (end && !last) break;
            if (x >= clip_.left && x < clip_.right) blendRun(y, x, x + 1, p);
            if (end) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
}

}  // namespace platform
