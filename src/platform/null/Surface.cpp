// Surfaces of the null back end: plain pixel arrays in memory. The header
// names its native picture SDL_Surface; here that type is this back end's
// own, so nothing of SDL is needed. Pictures are not read from files (the
// program draws without them); they are written as 24-bit BMP files, so the
// tools that paint the program folder's pictures work in a null build too.
#include "platform/Surface.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Files.h"

struct SDL_Surface {
    int w = 0, h = 0;
    std::vector<plat::Pixel> pixels;
};

namespace plat {

void Surface::Deleter::operator()(SDL_Surface* s) const { delete s; }

Surface::Surface() = default;
Surface::Surface(SDL_Surface* s) : surface_(s) {}
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;
Surface::~Surface() = default;

Surface Surface::Create(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    auto* s = new (std::nothrow) SDL_Surface{width, height, {}};
    if (!s) return {};
    Surface out(s);
    try {
        s->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    return out;
}

Surface Surface::LoadBmp(const std::string&, std::string*) { return {}; }
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

} // namespace

// Uncompressed, bottom-up, rows padded to four bytes; blue, green, red.
bool Surface::SaveBmp(const std::string& path) const {
    if (!surface_) return false;
    constexpr std::uint32_t kHeaderBytes = 14 + 40;
    const auto width = static_cast<std::uint32_t>(surface_->w);
    const auto height = static_cast<std::uint32_t>(surface_->h);
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * height;
    std::string bytes;
    bytes.reserve(kHeaderBytes + imageBytes);
    bytes += "BM";
    PutLittleEndian(bytes, kHeaderBytes + imageBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, kHeaderBytes, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, width, 4);
    PutLittleEndian(bytes, height, 4);
    PutLittleEndian(bytes, 1, 2);   // planes
    PutLittleEndian(bytes, 24, 2);  // bits per pixel
    PutLittleEndian(bytes, 0, 4);   // no compression
    PutLittleEndian(bytes, imageBytes, 4);
    PutLittleEndian(bytes, 2835, 4);  // 72 dots per inch
    PutLittleEndian(bytes, 2835, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    for (int y = surface_->h - 1; y >= 0; --y) {
        const Pixel* row = Row(y);
        for (int x = 0; x < surface_->w; ++x) PutLittleEndian(bytes, row[x], 3);
        bytes.append(rowBytes - width * 3, '\0');
    }
    return SaveFileAtomically(ResolvePath(path), bytes);
}

int Surface::Width() const { return surface_ ? surface_->w : 0; }
int Surface::Height() const { return surface_ ? surface_->h : 0; }

Pixel* Surface::Row(int y) const {
    return surface_->pixels.data() + static_cast<std::ptrdiff_t>(y) * surface_->w;
}

} // namespace plat
