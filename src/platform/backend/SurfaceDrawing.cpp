// The drawing operations of Surface, shared by every back end: they work on
// the rows of pixels that Row() gives and know nothing of the window system.
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

// The part of r that lies inside a width x height area.
Rect Clip(Rect r, int width, int height) {
    const int left = std::max(r.x, 0);
    const int top = std::max(r.y, 0);
    const int right = std::min(r.x + r.w, width);
    const int bottom = std::min(r.y + r.h, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

} // namespace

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

bool Surface::LoadScaled(const std::string& path, std::string* refusal) {
    if (!surface_) return false;
    Surface picture = LoadBmp(path, refusal);
    if (!picture) return false;
    BlitStretched(picture, {0, 0, Width(), Height()}, std::nullopt);
    return true;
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
    const int sx = f.x + (to.x - (x + (f.x - from.x)));
    const int sy = f.y + (to.y - (y + (f.y - from.y)));
    for (int row = 0; row < to.h; ++row)
        std::copy_n(src.Row(sy + row) + sx, to.w, Row(to.y + row) + to.x);
}

namespace {

// Source index of each target position, sampling at the centre of each
// target pixel.
std::vector<int> NearestIndexes(int first, int count, int origin, int targetSize, int sourceSize) {
    std::vector<int> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out[static_cast<std::size_t>(i)] = static_cast<int>(
            ((2 * std::int64_t{first + i - origin} + 1) * sourceSize) / (2 * std::int64_t{targetSize}));
    return out;
}

// The two source neighbours and the weight of the second (0..256) for each
// target position of a filtered stretch.
struct Tap {
    int i0, i1, w1;
};
std::vector<Tap> LinearTaps(int first, int count, int origin, int targetSize, int sourceSize) {
    std::vector<Tap> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double u = std::clamp((first + i - origin + 0.5) * sourceSize / targetSize - 0.5, 0.0,
                                    sourceSize - 1.0);
        const int i0 = static_cast<int>(u);
        out[static_cast<std::size_t>(i)] = {i0, std::min(i0 + 1, sourceSize - 1),
                                            static_cast<int>(std::lround((u - i0) * 256))};
    }
    return out;
}

} // namespace

void Surface::BlitStretched(const Surface& src, Rect to, std::optional<Pixel> key) {
    if (!surface_ || !src || &src == this || to.w <= 0 || to.h <= 0) return;
    const Rect c = Clip(to, Width(), Height());
    if (c.w == 0 || c.h == 0) return;
    const std::vector<int> columns = NearestIndexes(c.x, c.w, to.x, to.w, src.Width());
    const std::vector<int> rows = NearestIndexes(c.y, c.h, to.y, to.h, src.Height());
    for (int row = 0; row < c.h; ++row) {
        const Pixel* in = src.Row(rows[static_cast<std::size_t>(row)]);
        Pixel* out = Row(c.y + row) + c.x;
        for (int col = 0; col < c.w; ++col) {
            const Pixel p = in[columns[static_cast<std::size_t>(col)]] & 0xFFFFFFu;
            if (!key || p != *key) out[col] = p;
        }
    }
}

void Surface::BlendStretched(const Surface& src, Rect to, Pixel key, std::uint8_t alpha) {
    if (!surface_ || !src || &src == this || to.w <= 0 || to.h <= 0 || alpha == 0) return;
    const Rect c = Clip(to, Width(), Height());
    if (c.w == 0 || c.h == 0) return;
    const std::vector<Tap> columns = LinearTaps(c.x, c.w, to.x, to.w, src.Width());
    const std::vector<Tap> rows = LinearTaps(c.y, c.h, to.y, to.h, src.Height());
    const std::int64_t fullOpacity = std::int64_t{alpha} * 65536 / 255;
    for (int row = 0; row < c.h; ++row) {
        const Tap& ty = rows[static_cast<std::size_t>(row)];
        const Pixel* top = src.Row(ty.i0);
        const Pixel* bottom = src.Row(ty.i1);
        Pixel* out = Row(c.y + row) + c.x;
        for (int col = 0; col < c.w; ++col) {
            const Tap& tx = columns[static_cast<std::size_t>(col)];
            // Bilinear over the four neighbours (weights sum to 65536); keyed
            // texels add no colour and no coverage, so the edges of cut-outs
            // fade out smoothly.
            const Pixel texels[4] = {top[tx.i0] & 0xFFFFFFu, top[tx.i1] & 0xFFFFFFu, bottom[tx.i0] & 0xFFFFFFu,
                                     bottom[tx.i1] & 0xFFFFFFu};
            const int weights[4] = {(256 - tx.w1) * (256 - ty.w1), tx.w1 * (256 - ty.w1), (256 - tx.w1) * ty.w1,
                                    tx.w1 * ty.w1};
            std::int64_t r = 0, g = 0, b = 0, cover = 0;
            for (int i = 0; i < 4; ++i) {
                if (texels[i] == key || weights[i] == 0) continue;
                r += std::int64_t{(texels[i] >> 16) & 0xFF} * weights[i];
                g += std::int64_t{(texels[i] >> 8) & 0xFF} * weights[i];
                b += std::int64_t{texels[i] & 0xFF} * weights[i];
                cover += weights[i];
            }
            if (cover == 0) continue;
            // Opacity in 1/65536 steps: alpha times the share of the texels
            // that are not keyed.
            const bool whole = cover == 65536;
            const std::int64_t a = whole ? fullOpacity : alpha * cover / 255;
            const Pixel d = out[col];
            const auto mix = [&](std::int64_t dst, std::int64_t sum) {
                const std::int64_t srcValue = whole ? sum >> 16 : sum / cover;
                return static_cast<Pixel>(dst + (((srcValue - dst) * a + 32768) >> 16));
            };
            out[col] = (mix((d >> 16) & 0xFF, r) << 16) | (mix((d >> 8) & 0xFF, g) << 8) | mix(d & 0xFF, b);
        }
    }
}

} // namespace plat
