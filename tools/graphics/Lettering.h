#pragma once
// Text as a coverage mask, for lettering painted into pictures.
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Surface.h"

namespace art {

struct Mask {
    int width = 0, height = 0;
    std::vector<double> coverage;  // 0..1, row by row
    double At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// The text centred in a width x height mask, in an installed face of the
// given cell height; an empty mask when the system has no such font.
inline Mask TextMask(const std::string& text, plat::FontFace face, bool bold, int cellHeight, int width,
                     int height) {
    Mask mask{width, height, std::vector<double>(static_cast<std::size_t>(width) * height, 0.0)};
    const std::string path = plat::InstalledFontPath(face, bold, false);
    plat::Font font = path.empty() ? plat::Font() : plat::Font::Open(path, cellHeight);
    plat::Surface surface = plat::Surface::Create(width, height);
    if (!font || !surface) return mask;
    font.Draw(surface, (width - font.TextWidth(text)) / 2, (height - font.Height()) / 2, text,
              {255, 255, 255});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.coverage[static_cast<std::size_t>(y) * width + x] = plat::ToRgb(surface.GetPixel(x, y)).r / 255.0;
    return mask;
}

// Largest coverage within radius: a thickened copy for outlines and glows.
inline Mask Dilate(const Mask& m, int radius) {
    Mask out{m.width, m.height, std::vector<double>(m.coverage.size(), 0.0)};
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            double best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius) best = std::max(best, m.At(x + dx, y + dy));
            out.coverage[static_cast<std::size_t>(y) * m.width + x] = best;
        }
    return out;
}

} // namespace art
