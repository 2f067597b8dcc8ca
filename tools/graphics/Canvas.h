#pragma once
// Painting helpers of the picture tool: a floating-point canvas with a
// transparency mask, deterministic noise and a few shape functions. Colours
// are 0..1 per channel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0;
};

inline Colour operator*(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour Mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }
inline Colour Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double SmoothStep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A repeatable pseudo-random value in [0, 1) for a lattice point and a seed.
inline double Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

// Smooth value noise in [0, 1).
inline double Noise(double x, double y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed);
    const double c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Fractal sum of noise octaves, roughly in [0, 1).
inline double Fbm(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * height), clear_(pixels_.size(), false) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour& At(int x, int y) { return pixels_[Index(x, y)]; }
    Colour Get(int x, int y) const { return pixels_[Index(x, y)]; }
    // A see-through pixel: written as pure black, which the blits leave out.
    void SetClear(int x, int y, bool clear = true) { clear_[Index(x, y)] = clear; }
    bool IsClear(int x, int y) const { return clear_[Index(x, y)]; }

    template <typename F>
    void Paint(F f) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) At(x, y) = f(x, y);
    }
    // Blends colour over the pixel with coverage a.
    void Blend(int x, int y, Colour c, double a) {
        if (!Inside(x, y) || a <= 0) return;
        At(x, y) = Mix(At(x, y), c, Clamp01(a));
    }
    void Multiply(int x, int y, double k) {
        if (Inside(x, y)) At(x, y) = At(x, y) * k;
    }

    // Opaque pixels never come out pure black, so only the cleared ones are
    // left out by the colour-keyed blits.
    plat::Surface ToSurface() const {
        std::vector<plat::Pixel> out(pixels_.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (clear_[i]) continue;
            const auto channel = [](double v) {
                return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
            };
            plat::Pixel p = plat::ToPixel({channel(pixels_[i].r), channel(pixels_[i].g), channel(pixels_[i].b)});
            if (p == 0) p = 0x010101;
            // The raw value 1000 is the key of opaque pictures: keep clear of it.
            if (p == 1000) p = 1001;
            out[i] = p;
        }
        return plat::Surface::FromPixels(width_, height_, out);
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_, height_;
    std::vector<Colour> pixels_;
    std::vector<bool> clear_;
};

// Signed distance to a rounded rectangle (negative inside).
inline double RoundedBoxDistance(double x, double y, double left, double top, double right, double bottom,
                                 double radius) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

} // namespace art
