/*
 * Builds the icon pixel by pixel: each pixel inside a circle of radius 14.5 about the centre gets
 * a shaded grey, which seam and stitch colours and then the outline colour may replace. Pixels
 * outside the circle are left as the surface was created.
 */
#include "display/ProgramIcon.h"

#include <algorithm>
#include <cmath>

plat::Surface MakeProgramIcon() {
    constexpr int kSize = 32;
    plat::Surface icon = plat::Surface::Create(kSize, kSize);
    if (!icon) return icon;
    // With kSize 32, c is 15.5, so the circle is centred between the middle four pixels.
    const double c = (kSize - 1) / 2.0, radius = 14.5;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - c, dy = y - c;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > radius) continue;
            // Leather lit from the top left, darker towards the rim.
            const double light = std::clamp(1.0 - 0.15 * (dx + dy) / radius - 0.3 * (d / radius) * (d / radius), 0.45, 1.0);
            int v = static_cast<int>(250 * light);
            plat::Rgb colour{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                             static_cast<std::uint8_t>(std::max(v - 12, 1))};
            // Two seams curving in from left and right, with red stitches.
            for (double side : {-1.0, 1.0}) {
                // Each seam is an arc; at dy = 0 it lies 14.5 + 6 - 10 = 10.5 pixels from the
                // centre on its side, and it bends outward as |dy| grows.
                const double seamX = side * (radius + 6.0 - std::sqrt(std::max(0.0, 100.0 - dy * dy * 0.35)));
                const double gap = std::abs(dx - seamX);
                if (gap < 1.0) colour = {150, 20, 20};
                else if (gap < 2.6 && (y % 3) == 0) colour = {215, 35, 35};
            }
            if (d > radius - 1.0) colour = {90, 90, 85};  // outline
            icon.SetPixel(x, y, plat::ToPixel(colour));
        }
    }
    return icon;
}
