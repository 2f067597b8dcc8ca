// Surfaces of the null back end: plain pixel arrays in memory. The header
// names its native picture SDL_Surface; here that type is this back end's
// own, so nothing of SDL is needed. Pictures are not read from or written to
// files.
#include "platform/Surface.h"

#include <cstddef>
#include <new>
#include <vector>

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

Surface Surface::LoadBmp(const std::string&) { return {}; }
bool Surface::SaveBmp(const std::string&) const { return false; }

int Surface::Width() const { return surface_ ? surface_->w : 0; }
int Surface::Height() const { return surface_ ? surface_->h : 0; }

Pixel* Surface::Row(int y) const {
    return surface_->pixels.data() + static_cast<std::ptrdiff_t>(y) * surface_->w;
}

} // namespace plat
