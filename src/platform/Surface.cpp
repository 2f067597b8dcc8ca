/*
 * Implements Surface over SDL surfaces that all share one 32-bit format, so Row() can treat each
 * row as an array of Pixel. New surfaces start black, and a loaded BMP is converted to that format
 * before the decoded original is freed. Each drawing operation clips its rectangle with Clip,
 * masks the unused top byte off what it writes, and does nothing on a null surface or when src is
 * the surface itself. LoadScaled is LoadBmp followed by BlitStretched.
 */
#include "platform/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"

namespace plat {

namespace {

// Every surface is created in or converted to this format; its top byte carries nothing, and
// writes clear it so GetPixel and colour-key comparisons see plain 0x00RRGGBB.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_XRGB8888;

// Null for a non-positive side or a failed allocation; otherwise the whole surface is filled with
// 0, black.
SDL_Surface* NewSurface(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// The part of r that lies inside a width x height area.
Rect Clip(Rect r, int width, int height) {
    // For r = {-3, 5, 10, 10} in an 8 x 12 area this gives {0, 5, 7, 7}; a rectangle wholly
    // outside gets a zero width or height, so loops over it run no times.
    const int left = std::max(r.x, 0);
    const int top = std::max(r.y, 0);
    const int right = std::min(r.x + r.w, width);
    const int bottom = std::min(r.y + r.h, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Moves dst toward src by the share a (0 to 1), rounded and clamped to a byte: dst 100, src 200, a
// 0.25 gives 125.
std::uint8_t Mix(int dst, double src, double a) {
    const double v = dst + (src - dst) * a;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

} // namespace

void Surface::Deleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Surface::Surface() = default;
Surface::Surface(SDL_Surface* s) : surface_(s) {}
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;
Surface::~Surface() = default;

Surface Surface::Create(int width, int height) { return Surface(NewSurface(width, height)); }

// The count is multiplied in size_t so large sides cannot overflow int; rows are copied one by one
// because Row() steps by the pitch, which may be wider than width pixels.
Surface Surface::FromPixels(int width, int height, std::span<const Pixel> pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    Surface s = Create(width, height);
    if (!s) return s;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width, s.Row(y));
    return s;
}

Surface Surface::LoadBmp(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(ResolvePath(path).c_str());
    if (!loaded) return {};
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    return Surface(converted);
}

bool Surface::SaveBmp(const std::string& path) const {
    return surface_ && SDL_SaveBMP(surface_.get(), ResolvePath(path).c_str()) == 0;
}

bool Surface::LoadScaled(const std::string& path) {
    if (!surface_) return false;
    // Loading into a separate surface leaves this one unchanged on failure; the stretch has no
    // key, so every pixel is replaced.
    Surface picture = LoadBmp(path);
    if (!picture) return false;
    BlitStretched(picture, {0, 0, Width(), Height()}, std::nullopt);
    return true;
}

int Surface::Width() const { return surface_ ? surface_->w : 0; }
int Surface::Height() const { return surface_ ? surface_->h : 0; }

// Steps by pitch, the byte length of a row; unchecked, so y must lie in 0 to Height() - 1 of a
// non-null surface.
Pixel* Surface::Row(int y) const {
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface_->pitch);
}

Pixel Surface::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
    return Row(y)[x] & 0xFFFFFFu;
}

void Surface::SetPixel(int x, int y, Pixel p) {
    if (!surface_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Row(y)[x] = p & 0xFFFFFFu;
}

void Surface::Fill(Pixel p) { FillRect({0, 0, Width(), Height()}, p); }

void Surface::FillRect(Rect r, Pixel p) {
    if (!surface_) return;
    const Rect c = Clip(r, Width(), Height());
    for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(Row(y) + c.x, c.w, p & 0xFFFFFFu);
}

void Surface::DrawLine(int x1, int y1, int x2, int y2, Pixel p) {
    // Bresenham; the end point is not drawn, as with the window system's lines.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // For (0, 0) to (3, 1), err starts at 2 and the pixels drawn are (0, 0), (1, 0), (2, 1),
    // stopping on reaching (3, 1); equal end points draw nothing.
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        SetPixel(x, y, p);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Surface::CopyRect(const Surface& src, Rect from, int x, int y) {
    if (!surface_ || !src || &src == this) return;
    const Rect f = Clip(from, src.Width(), src.Height());
    // Shift the target by what clipping the source took off.
    const Rect to = Clip({x + (f.x - from.x), y + (f.y - from.y), f.w, f.h}, Width(), Height());
    // For from = {0, 0, 4, 4} drawn at x = -1, the target clips to three columns starting at 0 and
    // sx = 1, skipping the source column that would land left of the edge.
    const int sx = f.x + (to.x - (x + (f.x - from.x)));
    const int sy = f.y + (to.y - (y + (f.y - from.y)));
    for (int row = 0; row < to.h; ++row)
        std::copy_n(src.Row(sy + row) + sx, to.w, Row(to.y + row) + to.x);
}

void Surface::BlitStretched(const Surface& src, Rect to, std::optional<Pixel> key) {
    if (!surface_ || !src || &src == this || to.w <= 0 || to.h <= 0) return;
    const Rect c = Clip(to, Width(), Height());
    const std::int64_t sw = src.Width(), sh = src.Height();
    // Each index is ((2 * offset + 1) * source size) / (2 * target size) in 64 bits, with offsets
    // from the unclipped to; for to.h = 4 and sh = 2, rows 0 to 3 read source rows 0, 0, 1, 1, and
    // the result stays below sh.
    for (int y = c.y; y < c.y + c.h; ++y) {
        // Sample at the centre of each target pixel.
        const auto sy = static_cast<int>(((2 * std::int64_t{y - to.y} + 1) * sh) / (2 * std::int64_t{to.h}));
        const Pixel* in = src.Row(sy);
        Pixel* out = Row(y);
        for (int x = c.x; x < c.x + c.w; ++x) {
            const auto sx = static_cast<int>(((2 * std::int64_t{x - to.x} + 1) * sw) / (2 * std::int64_t{to.w}));
            const Pixel p = in[sx] & 0xFFFFFFu;
            if (!key || p != *key) out[x] = p;
        }
    }
}

void Surface::BlendStretched(const Surface& src, Rect to, Pixel key, std::uint8_t alpha) {
    if (!surface_ || !src || &src == this || to.w <= 0 || to.h <= 0 || alpha == 0) return;
    const Rect c = Clip(to, Width(), Height());
    const int sw = src.Width(), sh = src.Height();
    const double opacity = alpha / 255.0;
    for (int y = c.y; y < c.y + c.h; ++y) {
        // The target pixel's centre in source coordinates, clamped to the first and last texel:
        // for sh = 2 and to.h = 4 the rows give 0 (from -0.25), 0.25, 0.75 and 1 (from 1.25).
        const double v = std::clamp((y - to.y + 0.5) * sh / to.h - 0.5, 0.0, sh - 1.0);
        const int y0 = static_cast<int>(v), y1 = std::min(y0 + 1, sh - 1);
        const double fy = v - y0;
        Pixel* out = Row(y);
        for (int x = c.x; x < c.x + c.w; ++x) {
            const double u = std::clamp((x - to.x + 0.5) * sw / to.w - 0.5, 0.0, sw - 1.0);
            const int x0 = static_cast<int>(u), x1 = std::min(x0 + 1, sw - 1);
            const double fx = u - x0;
            // Bilinear over the four neighbours; keyed texels add no colour
            // and no coverage, so edges of cut-outs fade out smoothly.
            const Pixel texels[4] = {src.Row(y0)[x0], src.Row(y0)[x1], src.Row(y1)[x0], src.Row(y1)[x1]};
            const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            double r = 0, g = 0, b = 0, cover = 0;
            for (int i = 0; i < 4; ++i) {
                const Pixel t = texels[i] & 0xFFFFFFu;
                if (t == key) continue;
                const Rgb rgb = ToRgb(t);
                r += rgb.r * weights[i];
                g += rgb.g * weights[i];
                b += rgb.b * weights[i];
                cover += weights[i];
            }
            // With all four texels keyed the pixel stays as it was; otherwise dividing by cover
            // averages the unkeyed texels and cover scales the opacity, so with alpha 255 and half
            // the weight keyed the pixel moves halfway toward that average.
            if (cover <= 0) continue;
            const double a = opacity * cover;
            const Rgb d = ToRgb(out[x]);
            out[x] = ToPixel({Mix(d.r, r / cover, a), Mix(d.g, g / cover, a), Mix(d.b, b / cover, a)});
        }
    }
}

} // namespace plat
