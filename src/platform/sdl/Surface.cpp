#include "platform/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/Files.h"

namespace plat {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_XRGB8888;

SDL_Surface* NewSurface(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

} // namespace

void Surface::Deleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Surface::Surface() = default;
Surface::Surface(SDL_Surface* s) : surface_(s) {}
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;
Surface::~Surface() = default;

Surface Surface::Create(int width, int height) { return Surface(NewSurface(width, height)); }

namespace {

// The largest picture at 32 bits a pixel, with room for its headers.
constexpr std::size_t kMaxPictureFileSize = static_cast<std::size_t>(kMostPicturePixels) * 4 + 1024 * 1024;
constexpr std::int64_t kFileHeaderSize = 14;
constexpr std::int64_t kCoreHeaderSize = 12;
constexpr std::int64_t kInfoHeaderSize = 40;
constexpr std::int64_t kRle8 = 1, kRle4 = 2;
constexpr std::int64_t kMaxRunPixels = 255;

std::int64_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    if (size == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

constexpr const char* kNotAPicture = "is not a picture the program can show";
constexpr const char* kTooLarge = "has more pixels than 4096 x 4096, the largest shown";

// A picture file reaches SDL only when it is a regular file of sane size
// whose header names a sane width, height and depth, and whose rows are all
// in the file, or, coded in runs, whose runs can paint every pixel: a small
// file cannot make the decoder allocate and fill a big picture. Null when it
// is, else why not.
const char* PictureProblem(const std::string& bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size < kFileHeaderSize + kCoreHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return kNotAPicture;
    const std::int64_t header = LittleEndian(bytes, 14, 4);
    const bool core = header == kCoreHeaderSize;
    if (!core && (header < kInfoHeaderSize || kFileHeaderSize + header > size)) return kNotAPicture;
    const std::int64_t width = core ? LittleEndian(bytes, 18, 2) : LittleEndian(bytes, 18, 4);
    std::int64_t height = core ? LittleEndian(bytes, 20, 2) : LittleEndian(bytes, 22, 4);
    if (height < 0) height = -height;  // rows stored top-down
    if (width < 1 || height < 1) return kNotAPicture;
    if (width * height > kMostPicturePixels) return kTooLarge;
    const std::int64_t pixelsAt = std::max(kFileHeaderSize + header, LittleEndian(bytes, 10, 4));
    if (pixelsAt > size) return kNotAPicture;
    const std::int64_t compression = core ? 0 : LittleEndian(bytes, 30, 4);
    // A run of two bytes paints at most 255 pixels: the runs in the file
    // bound the picture (one that leaves most of itself unpainted, skipped
    // by the runs' jumps, is refused with it).
    if (compression == kRle8 || compression == kRle4)
        return width * height <= (size - pixelsAt) / 2 * kMaxRunPixels ? nullptr : kNotAPicture;
    const std::int64_t depth = core ? LittleEndian(bytes, 24, 2) : LittleEndian(bytes, 28, 2);
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return kNotAPicture;
    const std::int64_t rowBytes = (width * depth + 31) / 32 * 4;
    return rowBytes * height <= size - pixelsAt ? nullptr : kNotAPicture;
}

Surface Refused(const char* why, std::string* refusal) {
    if (refusal) *refusal = why;
    return {};
}

} // namespace

Surface Surface::LoadBmp(const std::string& path, std::string* refusal) {
    std::string bytes;
    if (!ReadSmallFile(path, kMaxPictureFileSize, bytes))
        return FileExists(path) ? Refused(kNotAPicture, refusal) : Surface();
    if (const char* problem = PictureProblem(bytes)) return Refused(problem, refusal);
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) return Refused(kNotAPicture, refusal);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    return Surface(converted);
}

bool Surface::SaveBmp(const std::string& path) const {
    return surface_ && SDL_SaveBMP(surface_.get(), ResolvePath(path).c_str()) == 0;
}

int Surface::Width() const { return surface_ ? surface_->w : 0; }
int Surface::Height() const { return surface_ ? surface_->h : 0; }

Pixel* Surface::Row(int y) const {
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface_->pitch);
}

} // namespace plat
