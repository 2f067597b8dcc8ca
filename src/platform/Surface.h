#pragma once
// Off-screen pictures: 32-bit surfaces of 0x00RRGGBB pixels with the few
// operations the interface draws with (fills, lines, stretched copies with a
// colour key, translucent copies). The SDL surface behind them stays inside
// the platform layer.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Surface;

namespace plat {

using Pixel = std::uint32_t;  // 0x00RRGGBB

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

constexpr Pixel ToPixel(Rgb c) {
    return (Pixel{c.r} << 16) | (Pixel{c.g} << 8) | Pixel{c.b};
}
constexpr Rgb ToRgb(Pixel p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A picture of any size is shown scaled, and read and scaled once while its
// file is unchanged (display/Pictures.h); only its memory once decoded is
// bounded: 16 million pixels (4096 x 4096, 64 MB), whatever its shape.
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{4096} * 4096;

class Surface {
public:
    Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    // A black surface; null when a side is not positive or memory runs out.
    static Surface Create(int width, int height);
    // A surface holding width x height pixels given row by row; null when
    // the count does not match.
    static Surface FromPixels(int width, int height, std::span<const Pixel> pixels);
    // Reads a BMP file (the name is matched without regard to case); null
    // when it is missing or refused: unreadable, or its header declares a
    // picture whose rows the file does not hold (coded in runs: more pixels
    // than its runs can paint, 255 per two bytes) or one of more pixels
    // than kMostPicturePixels. For a file that is there but refused,
    // refusal (when given) says why in words.
    static Surface LoadBmp(const std::string& path, std::string* refusal = nullptr);

    bool SaveBmp(const std::string& path) const;
    // Replaces the contents with a BMP file scaled to this surface's size.
    // A missing or refused file leaves the surface as it was (refusal as for
    // LoadBmp).
    bool LoadScaled(const std::string& path, std::string* refusal = nullptr);

    explicit operator bool() const { return surface_ != nullptr; }
    int Width() const;
    int Height() const;

    // Out-of-range reads give 0; out-of-range writes are ignored.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel p);
    void Fill(Pixel p);
    void FillRect(Rect r, Pixel p);
    // A one-pixel line from (x1, y1) up to, but not including, (x2, y2).
    void DrawLine(int x1, int y1, int x2, int y2, Pixel p);
    // Copies the rectangle `from` of src unscaled to (x, y).
    void CopyRect(const Surface& src, Rect from, int x, int y);
    // Draws the whole of src stretched onto `to` (nearest pixel); pixels of
    // src equal to key are left out.
    void BlitStretched(const Surface& src, Rect to, std::optional<Pixel> key);
    // Draws the whole of src stretched onto `to`, filtered, with opacity
    // alpha / 255; pixels of src equal to key are transparent.
    void BlendStretched(const Surface& src, Rect to, Pixel key, std::uint8_t alpha);

    // The SDL surface, for the rest of the platform layer.
    SDL_Surface* Native() const { return surface_.get(); }

private:
    struct Deleter {
        void operator()(SDL_Surface* s) const;
    };
    explicit Surface(SDL_Surface* s);
    Pixel* Row(int y) const;

    std::unique_ptr<SDL_Surface, Deleter> surface_;
};

} // namespace plat
