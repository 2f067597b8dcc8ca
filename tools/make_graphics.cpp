// Draws the interface pictures of the program folder's "Graphics" folder,
// copies the fonts there and writes "Graphics.INI".
//   tool_make_graphics <source folder> <program folder>
// Everything is painted procedurally with fixed seeds, so every build makes
// the same files.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "display/FontFiles.h"
#include "display/ScreenPictures.h"
#include "graphics/Canvas.h"
#include "graphics/Lettering.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Paths.h"
#include "records/FileNames.h"

namespace {

using namespace art;
constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------- textures

// Light from the top left: a gentle diagonal shading every surface shares.
double Sheen(int x, int y, int w, int h, double strength) {
    // t runs from 0 at the top-left corner to nearly 1 at the bottom-right. With strength 0.35,
    // the factor is 1.175 at the top left, 1.0 at the centre and about 0.825 at the bottom right.
    const double t = (static_cast<double>(x) / w + static_cast<double>(y) / h) / 2;
    return 1 + strength * (0.5 - t);
}

Colour Brushed(int x, int y, Colour base, std::uint32_t seed) {
    // x is scaled by 90 and y by only 1.3, so the noise changes fast down the picture and slowly
    // across it: horizontal streaks. The factor stays between 0.78 and about 1.24.
    const double streak = Fbm(x / 90.0, y / 1.3, 3, seed);
    const double grain = Hash(x, y, seed + 7) * 0.06;
    return base * (0.78 + 0.4 * streak + grain);
}

Colour Marble(int x, int y, Colour base, Colour vein, std::uint32_t seed) {
    // Veins run diagonally, bent by turbulence, and fade in and out.
    const double turbulence = Fbm(x / 90.0, y / 90.0, 5, seed);
    // Veins lie where the sine is near zero. pow(1 - v, 18) is almost zero elsewhere, which keeps
    // them thin, and the strength noise fades them in and out by region.
    const double v = std::abs(std::sin((x * 0.7 + y) / 23.0 + turbulence * 5));
    const double strength = SmoothStep(0.35, 0.75, Fbm(x / 60.0, y / 60.0, 3, seed + 7));
    const double veinAmount = std::pow(1 - v, 18) * strength;
    const double cloud = Fbm(x / 40.0, y / 40.0, 4, seed + 3);
    return Mix(base * (0.8 + 0.4 * cloud), vein, veinAmount * 0.45);
}

Colour Wood(int x, int y, Colour base, std::uint32_t seed) {
    // The rings depend mainly on y, with sin(y / 5.5) repeating about every 35 px. The warp,
    // stretched 120 to 18, bends them along x, and the fine grain with y / 0.9 adds hairline
    // streaks.
    const double warp = Fbm(x / 120.0, y / 18.0, 4, seed) * 6;
    const double rings = std::sin(y / 5.5 + warp * 2.2);
    const double grain = Fbm(x / 200.0, y / 0.9, 2, seed + 9);
    return base * (0.72 + 0.18 * rings + 0.22 * grain);
}

Colour Stone(int x, int y, Colour base, std::uint32_t seed) {
    const double n = Fbm(x / 50.0, y / 50.0, 6, seed);
    // 1 - |2n - 1| peaks at 1 where the noise crosses 0.5. pow(crack, 14) keeps only narrow
    // ridges, which darken the stone by up to 0.35. Pixels whose hash exceeds 0.985 get a bright
    // 0.25 speck.
    const double crack = 1 - std::abs(2 * Fbm(x / 90.0, y / 90.0, 4, seed + 5) - 1);
    const double speck = Hash(x, y, seed + 2) > 0.985 ? 0.25 : 0;
    return base * (0.65 + 0.55 * n - 0.35 * std::pow(crack, 14) + speck);
}

Colour Leather(int x, int y, Colour base, std::uint32_t seed) {
    // The same ridge trick as Stone, on noise five pixels wide, draws a network of small raised
    // cells.
    const double cells = 1 - std::abs(2 * Noise(x / 5.0, y / 5.0, seed) - 1);
    const double large = Fbm(x / 60.0, y / 60.0, 4, seed + 1);
    return base * (0.7 + 0.2 * cells + 0.3 * large);
}

Colour Felt(int x, int y, Colour base, std::uint32_t seed) {
    const double fuzz = Hash(x, y, seed) * 0.12 + Noise(x / 2.0, y / 2.0, seed + 4) * 0.12;
    const double large = Fbm(x / 80.0, y / 80.0, 3, seed + 8);
    return base * (0.78 + fuzz + 0.25 * large);
}

Colour Velvet(int x, int y, Colour base, std::uint32_t seed) {
    const double folds = std::sin((x * 0.4 + y) / 22.0 + Fbm(x / 60.0, y / 60.0, 3, seed) * 5);
    const double pile = Hash(x, y, seed + 1) * 0.07;
    return base * (0.75 + 0.3 * folds * folds + pile);
}

Colour Weave(int x, int y, Colour base, std::uint32_t seed) {
    const int cell = 8;
    // The picture is an 8-px checkerboard. In "across" cells the thread shading runs along x, in
    // the others along y, so neighbouring cells look woven at right angles. sin(along * pi) makes
    // each thread 0.75 at its edges and 1.1 in its middle.
    const bool across = ((x / cell) + (y / cell)) % 2 == 0;
    const double along = across ? (x % cell) / double(cell) : (y % cell) / double(cell);
    const double thread = 0.75 + 0.35 * std::sin(along * kPi);
    return base * (thread * (0.9 + 0.15 * Fbm(x / 70.0, y / 70.0, 3, seed)));
}

Colour Canvas_(int x, int y, Colour base, std::uint32_t seed) {
    // sin(x * pi / 2) cycles 0, 1, 0, -1 over integer x, so warp takes the values 0.7, 0.85 and
    // 1.0 in a fine two-pixel pattern.
    const double warp = 0.85 + 0.15 * std::sin(x * kPi / 2.0) * std::sin(y * kPi / 2.0);
    const double slub = Fbm(x / 30.0, y / 3.0, 2, seed) * 0.2 + Fbm(x / 3.0, y / 30.0, 2, seed + 1) * 0.2;
    return base * (warp + slub);
}

Colour Pinstripe(int x, int y, Colour base, std::uint32_t seed) {
    // Diagonal lines where (x + y) % 16 is 0, brightest, or 1, a softer edge. x and y are never
    // negative here, so the remainder stays in 0..15.
    const int d = (x + y) % 16;
    const double line = d == 0 ? 1.45 : (d == 1 ? 1.15 : 1.0);
    return Brushed(x, y, base, seed) * line;
}

// Every tile is 256x256, and the texture receives pixel coordinates. Sheen 0.35 is the default,
// and the light tiles pass 0.1.
Canvas Tile(const std::function<Colour(int, int)>& texture, double sheen = 0.35) {
    Canvas c(256, 256);
    c.Paint([&](int x, int y) { return texture(x, y) * Sheen(x, y, 256, 256, sheen); });
    return c;
}

// ---------------------------------------------------------------- background

Canvas Ballpark() {
    Canvas c(1024, 768);
    // Home plate is at pixel (512, 716). 128/90 px per foot puts the 90-foot base path at 128
    // pixels.
    const double homeX = 512, homeY = 716, pxPerFoot = 128.0 / 90.0;
    const double root2 = std::sqrt(2.0);
    const Colour grass = Rgb(46, 118, 52), grassDark = Rgb(36, 96, 42);
    const Colour dirt = Rgb(160, 108, 66), track = Rgb(128, 88, 58), chalk = Rgb(238, 238, 230);
    const Colour wall = Rgb(22, 64, 40);

    c.Paint([&](int px, int py) {
        // Pixel offsets become feet, with dy flipped so that it grows towards centre field.
        const double dx = (px - homeX) / pxPerFoot, dy = (homeY - py) / pxPerFoot;
        const double d = std::hypot(dx, dy);
        const double theta = std::atan2(dx, dy);  // 0 towards centre field
        // At theta 0 (straight away) the fence is at 330 + 70 = 400 ft. At theta +/-pi/4 (the foul
        // lines) cos(2 theta) is 0, so the fence is at 330 ft.
        const double fence = 330 + 70 * std::cos(2 * theta);
        // Diamond coordinates: u along the first-base line, v along the third.
        const double u = (dx + dy) / root2, v = (dy - dx) / root2;
        const bool fair = std::abs(theta) <= kPi / 4;
        // Foul ground: strips beside the lines and a circle behind home.
        const double foulGap = std::max(0.0, -std::min(u, v)), along = std::max(u, v);
        constexpr double kNegInf = -1e9;
        const double fairWall = fair ? fence - d : kNegInf;
        const double foulWall = fair ? kNegInf : std::min({45 - foulGap, 330 - along, along + 40});
        // Positive means inside the park. The 60 - d term adds a 60-ft circle around home.
        // Negative values measure the depth into the stands, which drives the fade below.
        const double toWall = std::max({fairWall, foulWall, 60 - d});
        const bool inPark = toWall > 0;

        if (!inPark) {
            // Stands: rows of seats around home plate, with the crowd in them.
            const double rowPx = d * pxPerFoot;
            // Rows are 7 px apart. theta * rowPx is the arc length, so seats are about 5 px wide
            // at every distance. lane is the position within the row.
            const int row = static_cast<int>(rowPx / 7);
            const int seat = static_cast<int>(theta * rowPx / 5);
            const double lane = std::fmod(rowPx, 7.0);
            Colour seatColour = (row / 6) % 2 ? Rgb(32, 44, 92) : Rgb(26, 36, 78);
            // The hash with seed 11 decides whether a seat is taken (below 0.62) and also dims the
            // crowd. The hash with seed 12 picks the shirt, and since Hash is below 1 the index
            // stays 0..5.
            const double h = Hash(seat, row, 11);
            if (h < 0.62) {
                const Colour shirts[] = {Rgb(190, 40, 40), Rgb(230, 230, 225), Rgb(40, 70, 170),
                                         Rgb(210, 180, 60), Rgb(60, 60, 70), Rgb(200, 120, 60)};
                // Muted, so panels and text over the background stay readable.
                seatColour = Mix(seatColour, shirts[static_cast<int>(Hash(seat, row, 12) * 6)], 0.55) * (0.5 + 0.3 * h);
            }
            if (lane < 1.2) seatColour = seatColour * 0.45;  // the step in front of each row
            // The fade is 1 at the wall and falls to 0.45 at 220 px into the stands.
            const double fade = 1 - 0.55 * SmoothStep(0, 220, -toWall * pxPerFoot);
            return seatColour * fade;
        }

        // Grass with mowing stripes in two directions.
        const int stripeA = static_cast<int>(std::floor((dx * 0.8 + dy * 0.6) / 18));
        const int stripeB = static_cast<int>(std::floor((dx * -0.6 + dy * 0.8) / 18));
        Colour out = ((stripeA + stripeB) % 2) ? grass : Mix(grass, grassDark, 0.7);
        out = out * (0.88 + 0.24 * Fbm(px / 23.0, py / 23.0, 4, 21));

        // Warning track and wall.
        if (toWall < 14) out = track * (0.85 + 0.3 * Fbm(px / 6.0, py / 6.0, 3, 22));
        if (toWall < 2.2) out = wall * (0.9 + 0.2 * Hash(px, py, 23));

        // Infield skin: the arc around the mound, the base paths, the circles.
        const double moundY = 60.5;
        const double fromMound = std::hypot(dx, dy - moundY);
        const bool insideGrassSquare = u > 5 && u < 85 && v > 5 && v < 85;
        // Dirt covers these areas: the arc within 95 ft of the mound (slightly past the foul
        // lines) minus the grass square inside the bases, a 13-ft circle at home, 9-ft circles at
        // first, third and second, and 3-ft-wide base paths.
        const bool skin = (fromMound < 95 && std::abs(theta) < kPi / 4 + 0.05 && !insideGrassSquare) ||
                          d < 13 || std::hypot(u - 90, v) < 9 || std::hypot(u, v - 90) < 9 ||
                          std::hypot(u - 90, v - 90) < 9 ||
                          (std::abs(v) < 3 && u > 0 && u < 90) || (std::abs(u) < 3 && v > 0 && v < 90);
        if (skin) out = dirt * (0.82 + 0.3 * Fbm(px / 5.0, py / 5.0, 4, 24));
        // Painted after the skin so the mound wins. It is brightest at its centre (1.08) and falls
        // to 0.83 at its 9-ft edge.
        if (fromMound < 9) out = dirt * (1.08 - 0.25 * fromMound / 9);  // the raised mound, lit on top

        // Chalk: foul lines, the bases and home plate.
        const bool onLine = (std::abs(v) < 0.7 && u > -0.7) || (std::abs(u) < 0.7 && v > -0.7);
        // The foul lines stop short of the wall, which keeps its colour.
        if (onLine && toWall > 2.2) out = chalk;
        for (auto [bu, bv] : {std::pair{90.0, 0.0}, {90.0, 90.0}, {0.0, 90.0}})
            if (std::abs(u - bu) < 2.4 && std::abs(v - bv) < 2.4) out = chalk;
        if (std::abs(dx) < 1.6 && dy > -1.2 && dy < 1.2) out = chalk;
        return out;
    });

    // Light towers: warm glows over the stands, and an even wash of light.
    const std::pair<double, double> lights[] = {{70, 90}, {954, 90}, {250, 20}, {774, 20}};
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            double glow = 0;
            for (auto [lx, ly] : lights) glow += 1800.0 / (std::pow(x - lx, 2) + std::pow(y - ly, 2) + 900);
            Colour& p = c.At(x, y);
            p = p + Rgb(255, 236, 190) * std::min(glow, 1.2) * 0.35;
            // Darker towards the edges, and a touch of film grain.
            const double vx = (x - 512.0) / 512, vy = (y - 420.0) / 420;
            // A vignette centred at (512, 420) darkens up to 42% at the edges. The final factor of
            // 0.9 dims the whole picture.
            p = p * (1 - 0.42 * std::min(vx * vx + vy * vy, 1.0)) * (0.97 + 0.06 * Hash(x, y, 30)) * 0.9;
        }
    return c;
}

// ---------------------------------------------------------------- small pictures

Canvas Gradient(int w, int h, const std::function<Colour(double, double)>& f) {
    Canvas c(w, h);
    // Samples pixel centres, so u and v stay strictly inside (0, 1) and both ends of a gradient
    // are never quite reached.
    c.Paint([&](int x, int y) { return f((x + 0.5) / w, (y + 0.5) / h); });
    return c;
}

// Cuts the canvas to a rounded rectangle; outside becomes see-through.
void RoundCorners(Canvas& c, double radius) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // Measures from the pixel centre to the whole canvas rectangle. Pixels outside are
            // cleared, and the one-pixel band just inside is darkened to 55%.
            const double d = RoundedBoxDistance(x + 0.5, y + 0.5, 0, 0, c.Width(), c.Height(), radius);
            if (d > 0) c.SetClear(x, y);
            else if (d > -1) c.Multiply(x, y, 0.55);  // a dark rim against the background
        }
}

Canvas ButtonFace(bool pressed) {
    // 250x40. A pressed button swaps to a dark top, giving an inset look instead of the raised
    // gloss.
    Canvas c = Gradient(250, 40, [&](double, double v) {
        const Colour top = pressed ? Rgb(150, 160, 168) : Rgb(236, 238, 242);
        const Colour bottom = pressed ? Rgb(196, 202, 208) : Rgb(168, 176, 186);
        Colour col = Mix(top, bottom, v);
        if (!pressed && v < 0.45) col = col + Rgb(14, 14, 14) * (1 - v / 0.45);  // gloss
        if (pressed && v < 0.12) col = col * (0.8 + v * 1.6);                     // inset shadow
        return col;
    });
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 250; ++x) c.At(x, y) = c.At(x, y) * (0.96 + 0.08 * Fbm(x / 40.0, y / 1.5, 2, 41));
    return c;
}

Canvas DialogBackground() {
    Canvas c(400, 237);
    c.Paint([](int x, int y) {
        // A radial gradient centred at (200, 100), with the radius capped at 1.4 so the corners
        // stay the darkest shade.
        const double dx = (x - 200) / 200.0, dy = (y - 100) / 150.0;
        const double r = std::min(std::sqrt(dx * dx + dy * dy), 1.4);
        const Colour base = Mix(Rgb(38, 58, 112), Rgb(10, 16, 40), r / 1.4);
        return Marble(x, y, base, Rgb(70, 96, 160), 51) * (0.96 + 0.06 * Hash(x, y, 52));
    });
    return c;
}

Canvas RatingBar() {
    Canvas c = Gradient(400, 50, [](double u, double v) {
        const Colour red = Rgb(196, 36, 30), yellow = Rgb(236, 196, 40), green = Rgb(40, 170, 70);
        // Red at the left, yellow in the middle, green at the right, then darker towards the
        // bottom (1.15 down to 0.7).
        Colour col = u < 0.5 ? Mix(red, yellow, u * 2) : Mix(yellow, green, (u - 0.5) * 2);
        col = col * (1.15 - 0.45 * v);
        if (v < 0.4) col = Mix(col, Rgb(255, 255, 255), 0.35 * (1 - v / 0.4));  // glass highlight
        return col;
    });
    // Nine ticks, at x = 40, 80 .. 360, from rows 4 to 45.
    for (int x = 40; x < 400; x += 40)
        for (int y = 4; y < 46; ++y) c.Multiply(x, y, 0.7);  // scale ticks
    RoundCorners(c, 10);
    return c;
}

Canvas ScrollTrack() {
    Canvas c(11, 300);
    c.Paint([](int x, int y) {
        // The groove is darkest in column 5 (0.55) and reaches 1.0 at columns 0 and 10. Those two
        // columns are then replaced by the shadow and highlight.
        const double groove = 0.55 + 0.45 * std::pow(std::abs(x - 5) / 5.0, 1.5);
        Colour col = Rgb(40, 48, 64) * groove * (0.94 + 0.1 * Fbm(x / 3.0, y / 9.0, 2, 61));
        if (x == 0) col = Rgb(18, 22, 30);           // shadow on the left
        if (x == 10) col = Rgb(120, 132, 150);       // highlight on the right
        return col;
    });
    return c;
}

// Gold moulding across the thickness t (0 at the outer side).
Colour Gold(double t, double along) {
    // The profile is 0.55 at t = 0, about 1.03 at t = 0.5 and 0.3 at t = 1: bright in the middle
    // of the moulding, darker inside. The beads repeat every 10 px.
    const double profile = 0.55 + 0.6 * std::sin(t * kPi) - 0.25 * t;
    const double beads = 0.9 + 0.12 * std::cos(along * 2 * kPi / 10.0);
    return Rgb(214, 170, 72) * (profile * beads);
}

Canvas FrameEdge(bool horizontal, bool outerFirst) {
    Canvas c(horizontal ? 300 : 5, horizontal ? 5 : 300);
    c.Paint([&](int x, int y) {
        const int across = horizontal ? y : x, along = horizontal ? x : y;
        // across runs 0..4. outerFirst decides whether t = 0 (the outer side) is at row or column
        // 0 or at 4.
        const double t = (outerFirst ? across : 4 - across) / 4.0;
        return Gold(t, along) * (0.95 + 0.1 * Hash(x, y, 71));
    });
    return c;
}

Canvas FrameCorner(int which) {
    Canvas c(15, 15);
    c.Paint([&](int x, int y) {
        const double dx = x - 7.0, dy = y - 7.0, r = std::hypot(dx, dy);
        // A gold rosette lit from the top left, with a ruby in the middle.
        const double light = 0.75 + 0.5 * (-(dx + dy) / 14.0) + 0.25 * std::cos(std::atan2(dy, dx) * 8);
        Colour col = Rgb(232, 188, 84) * std::clamp(light * (1.25 - r / 12), 0.45, 1.35);
        // The ruby fills r < 2.8. A pale highlight sits only within r < 1 on the left half (x <=
        // 7).
        if (r < 2.8) col = Rgb(170, 20, 36) * (1.2 - r / 4) + Rgb(255, 200, 200) * (r < 1 && x <= 7 ? 0.3 : 0);
        return col;
    });
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (std::hypot(x - 7.0, y - 7.0) > 7.2 + 0.6 * std::cos(std::atan2(y - 7.0, x - 7.0) * 8))
                c.SetClear(x, y);
    (void)which;  // one rosette serves all four corners
    return c;
}

Canvas FormStrip(bool hot) {
    Canvas c = Gradient(250, 45, [&](double u, double v) {
        const Colour a = hot ? Rgb(120, 20, 12) : Rgb(14, 34, 96);
        const Colour b = hot ? Rgb(196, 86, 18) : Rgb(24, 110, 150);
        return Mix(a, b, u) * (1.05 - 0.3 * v);
    });
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 250; ++x) {
            // For hot, y is shifted by x * 0.1, so the streaks lean. Cold uses round, even
            // blotches.
            const double n = hot ? Fbm(x / 14.0, (y + x * 0.1) / 5.0, 4, 81) : Fbm(x / 9.0, y / 9.0, 4, 82);
            c.At(x, y) = c.At(x, y) * (0.8 + 0.4 * n);
        }
    RoundCorners(c, 6);
    return c;
}

// Flames (hot) or ice (not) behind big lettering.
Canvas Badge(bool hot) {
    Canvas c(300, 100);
    c.Paint([&](int x, int y) {
        const double v = y / 100.0;
        if (hot) {
            // Domain warping: one noise shifts the y of the other, which makes flame tongues. heat
            // rises towards the bottom.
            const double flame = Fbm(x / 26.0, (y + Fbm(x / 40.0, y / 40.0, 3, 91) * 30) / 16.0, 5, 92);
            const double heat = Clamp01((1 - v) * 0.25 + v * 0.9 + (flame - 0.5) * 0.9);
            return heat < 0.5 ? Mix(Rgb(110, 10, 8), Rgb(230, 70, 10), heat * 2)
                              : Mix(Rgb(230, 70, 10), Rgb(255, 214, 80), (heat - 0.5) * 2);
        }
        const double facets = Noise(x / 12.0, y / 12.0, 93);
        const double crystal = std::abs(std::sin((x - y * 0.6) / 9.0 + facets * 4));
        return Mix(Rgb(20, 60, 140), Rgb(170, 220, 245), Clamp01(0.25 + 0.5 * v * 0.3 + crystal * 0.45));
    });
    // TextMask returns an all-zero mask when the font is missing, so the badge then keeps only its
    // background.
    const Mask letters = TextMask(hot ? "HOT" : "NOT", plat::FontFace::Sans, true, 86, 300, 100);
    const Mask outline = Dilate(letters, 3);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            // The outline is blended first and the fill over it. Inside the letters the fill
            // covers it, and only the 3-px ring stays dark.
            c.Blend(x, y, hot ? Rgb(60, 8, 4) : Rgb(6, 20, 60), outline.At(x, y) * 0.9);
            const Colour fill = hot ? Mix(Rgb(255, 246, 170), Rgb(255, 170, 40), y / 100.0)
                                    : Mix(Rgb(250, 254, 255), Rgb(150, 210, 240), y / 100.0);
            c.Blend(x, y, fill, letters.At(x, y));
        }
    RoundCorners(c, 18);
    return c;
}

// The newspaper's advertisements: a shaded board in the advertiser's
// colours, the name large and a slogan below it.
struct Advert {
    const char* file;
    int width, height;
    const char* name;
    const char* slogan;
    Colour board, letters;
};

Canvas AdvertBoard(const Advert& ad) {
    Canvas c(ad.width, ad.height);
    c.Paint([&](int x, int y) { return ad.board * (Sheen(x, y, ad.width, ad.height, 0.5) * (0.9 + 0.15 * Fbm(x / 40.0, y / 40.0, 3, 130))); });
    // The name fills the top half, in a cell a quarter of the board's height. The slogan goes in
    // the bottom half.
    const int nameHeight = ad.height / 2;
    const Mask name = TextMask(ad.name, plat::FontFace::Sans, true, ad.height / 4, ad.width, nameHeight);
    const Mask shadow = Dilate(name, 2);
    const Mask slogan = TextMask(ad.slogan, plat::FontFace::Serif, false, ad.height / 7, ad.width, ad.height - nameHeight);
    for (int y = 0; y < ad.height; ++y)
        for (int x = 0; x < ad.width; ++x) {
            // At pixel y, the mask row y - 4 is read, so the name and its shadow sit 4 px lower.
            // The slogan, reading y - nameHeight + 4, sits 4 px higher than its half.
            c.Blend(x, y, ad.board * 0.3, shadow.At(x, y - 4) * 0.8);
            c.Blend(x, y, ad.letters, name.At(x, y - 4));
            c.Blend(x, y, ad.letters, slogan.At(x, y - nameHeight + 4));
        }
    RoundCorners(c, 12);
    return c;
}

// These sizes must agree with kOnDemandPictures, or WritePictures rejects the picture.
const Advert kAdverts[] = {
    {"ad1.bmp", 600, 100, "PINE RIDGE BATS", "Hand-turned ash since 1921", Rgb(96, 58, 28), Rgb(252, 236, 200)},
    {"ad2.bmp", 600, 100, "HARBOR CITY FRANKS", "The ballpark favourite", Rgb(150, 28, 24), Rgb(255, 232, 120)},
    {"ad3.bmp", 447, 240, "SILVER BAY GLOVES", "Catch everything", Rgb(28, 52, 110), Rgb(230, 240, 255)},
    {"ad4.bmp", 600, 100, "KINGSBURY TRAVEL", "Follow your team on the road", Rgb(20, 96, 70), Rgb(240, 250, 230)},
    {"ad5.bmp", 600, 100, "OAKHAVEN DAIRY", "Milk for future sluggers", Rgb(210, 214, 224), Rgb(30, 50, 100)},
};

Canvas HallOfFame() {
    Canvas c(300, 150);
    const Colour bronze = Rgb(168, 116, 58);
    c.Paint([&](int x, int y) {
        // Polished bronze: fine brushing and a broad band of reflected light.
        const double streak = Fbm(x / 90.0, y / 1.3, 3, 101);
        // A Gaussian band of light along the diagonal where x * 0.5 - y + 20 = 0.
        const double band = 0.85 + 0.4 * std::exp(-std::pow((x * 0.5 - y + 20) / 60.0, 2));
        Colour col = bronze * ((0.9 + 0.18 * streak) * band);
        // A raised border: lit on the top and left, shaded on the bottom and right.
        const int inset = std::min({x, y, 299 - x, 149 - y});
        if (inset < 10) {
            const bool lit = (y < 10 && y <= 299 - x) || (x < 10 && x <= 149 - y);
            col = col * (lit ? 1.25 : 0.7);
        }
        if (inset == 10) col = col * 0.55;
        return col;
    });
    const Mask title = TextMask("HALL OF FAME", plat::FontFace::Serif, true, 38, 300, 150);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 300; ++x) {
            // Engraved: dark letters with a light edge below them.
            c.Blend(x, y, Rgb(255, 224, 170), title.At(x, y - 1) * 0.5);
            c.Blend(x, y, Rgb(58, 36, 14), title.At(x, y));
        }
    // A row of five stars under the title.
    for (int s = 0; s < 5; ++s) {
        // Centres run x = 102..198, 24 px apart, at y = 112. The squared cosine gives five points,
        // with a radius of 4 to 7.5. Clamp01(edge - r) softens the edge over one pixel.
        const double cx = 102 + s * 24, cy = 112;
        for (int y = 100; y < 125; ++y)
            for (int x = static_cast<int>(cx) - 12; x < cx + 12; ++x) {
                const double a = std::atan2(y - cy, x - cx), r = std::hypot(x - cx, y - cy);
                const double edge = 4 + 3.5 * std::pow(std::abs(std::cos(2.5 * (a + kPi / 2))), 2);
                if (r < edge) c.Blend(x, y, Rgb(252, 220, 120), Clamp01(edge - r));
            }
    }
    RoundCorners(c, 10);
    return c;
}

// A gold cup with two handles on a wooden plinth; the rest is see-through.
Canvas Trophy() {
    Canvas c(150, 270);
    const Colour darkGold = Rgb(122, 84, 16), lightGold = Rgb(255, 228, 128);
    // u runs -1..1 across a round body; the light falls left of centre.
    const auto gold = [&](double u) {
        return Mix(darkGold, lightGold, Clamp01(0.3 + 0.7 * std::exp(-std::pow((u + 0.35) / 0.4, 2))));
    };
    const double cx = 75;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 150; ++x) {
            // Every pixel starts see-through, and only the cup, stem, base, handles and plinth are
            // made opaque again.
            c.SetClear(x, y);
            const double dx = x - cx;
            double half = -1;
            // The bowl's half-width is 60 at y = 20, narrowing to about 12 at y = 139. The stem is
            // 8 wide, flaring by 1.6 per row after y = 185. The foot is 42.
            if (y >= 20 && y < 140) half = 12 + 48 * std::sqrt(1 - std::pow((y - 20) / 120.0, 2));
            else if (y >= 140 && y < 200) half = 8 + (y > 185 ? (y - 185) * 1.6 : 0);
            else if (y >= 200 && y < 214) half = 42;
            if (half > 0 && std::abs(dx) <= half) {
                c.SetClear(x, y, false);
                c.At(x, y) = gold(dx / half) * (y < 27 ? 1.15 : 1.0);
                // Body pixels skip the handle and plinth tests.
                continue;
            }
            for (int side : {-1, 1}) {
                const double hx = cx + side * 50, hy = 64;
                // The handles are 8-px-thick rings of radius 20 centred 50 px either side at y =
                // 64. Only their outer halves are drawn.
                if (std::abs(std::hypot(x - hx, y - hy) - 20) < 4 && (x - hx) * side > 0) {
                    c.SetClear(x, y, false);
                    c.At(x, y) = gold(side * 0.2);
                }
            }
            // The plinth spans y 214..261 and is 52 px each side, with a gold plate in its middle.
            if (y >= 214 && y < 262 && std::abs(dx) <= 52) {
                c.SetClear(x, y, false);
                const bool plate = y >= 228 && y < 248 && std::abs(dx) < 30;
                c.At(x, y) = plate ? gold(dx / 30) * 0.9
                                   : Mix(Rgb(56, 28, 12), Rgb(112, 62, 30), Fbm(x / 20.0, y / 4.0, 3, 131));
            }
        }
    return c;
}

// ---------------------------------------------------------------- table

using Painter = std::function<Canvas()>;

// Keyed by file name. WritePictures looks each listed file up here, so a key must match the file
// name exactly.
std::map<std::string, Painter> Painters() {
    return {
        {"default.bmp", Ballpark},
        {"bc19.bmp", [] {  // light parchment under the menu items' dark text
             return Tile([](int x, int y) { return Felt(x, y, Rgb(236, 226, 196), 119) * (0.96 + 0.06 * Fbm(x / 25.0, y / 25.0, 4, 120)); }, 0.1);
         }},
        {"preback2.bmp", [] { return FormStrip(true); }},
        {"preback3.bmp", [] { return FormStrip(false); }},
        {"slideback.bmp", ScrollTrack},
        {"hlineo.bmp", [] { return FrameEdge(true, true); }},
        {"hlineu.bmp", [] { return FrameEdge(true, false); }},
        {"vlinel.bmp", [] { return FrameEdge(false, true); }},
        {"vliner.bmp", [] { return FrameEdge(false, false); }},
        {"eol2.bmp", [] { return FrameCorner(0); }},
        {"eor2.bmp", [] { return FrameCorner(1); }},
        {"eur2.bmp", [] { return FrameCorner(2); }},
        {"eul2.bmp", [] { return FrameCorner(3); }},
        {"hot.bmp", [] { return Badge(true); }},
        {"not.bmp", [] { return Badge(false); }},
        {"hof.bmp", HallOfFame},
        {"ad1.bmp", [] { return AdvertBoard(kAdverts[0]); }},
        {"ad2.bmp", [] { return AdvertBoard(kAdverts[1]); }},
        {"ad3.bmp", [] { return AdvertBoard(kAdverts[2]); }},
        {"ad4.bmp", [] { return AdvertBoard(kAdverts[3]); }},
        {"ad5.bmp", [] { return AdvertBoard(kAdverts[4]); }},
        {"wback.bmp", DialogBackground},
        {"trophy.bmp", Trophy},
        {"raback.bmp", RatingBar},
        {"buback1.bmp", [] { return ButtonFace(false); }},
        {"buback2.bmp", [] { return ButtonFace(true); }},
        // Panel tiles: dark, so white and yellow text reads on them.
        {"bc1.bmp", [] { return Tile([](int x, int y) { return Brushed(x, y, Rgb(26, 38, 78), 1); }); }},
        {"bc2.bmp", [] { return Tile([](int x, int y) { return Marble(x, y, Rgb(22, 36, 74), Rgb(70, 92, 150), 2); }); }},
        {"bc3.bmp", [] { return Tile([](int x, int y) { return Wood(x, y, Rgb(92, 42, 24), 3); }); }},
        {"bc4.bmp", [] { return Tile([](int x, int y) { return Stone(x, y, Rgb(48, 54, 62), 4); }); }},
        {"bc5.bmp", [] { return Tile([](int x, int y) { return Leather(x, y, Rgb(82, 50, 30), 5); }); }},
        {"bc6.bmp", [] { return Tile([](int x, int y) { return Felt(x, y, Rgb(22, 74, 44), 6); }); }},
        {"bc11.bmp", [] { return Tile([](int x, int y) { return Velvet(x, y, Rgb(92, 20, 36), 11); }); }},
        {"bc12.bmp", [] { return Tile([](int x, int y) { return Weave(x, y, Rgb(26, 62, 66), 12); }); }},
        {"bc15.bmp", [] { return Tile([](int x, int y) { return Pinstripe(x, y, Rgb(44, 48, 58), 15); }); }},
        {"bc18.bmp", [] { return Tile([](int x, int y) { return Canvas_(x, y, Rgb(66, 70, 40), 18); }); }},
        // The last tile is light: the screens write black, navy, red and
        // green on it (game cards, the game screen's lineup, report pages).
        {"bc20.bmp", [] { return Tile([](int x, int y) { return Brushed(x, y, Rgb(190, 200, 214), 20); }, 0.1); }},
    };
}

// ---------------------------------------------------------------- program folder

// Pictures that screens load when they show them, beside the start-up set.
struct OnDemandPicture {
    std::string file;
    int width;
    int height;
};
// The sizes here are checked against what the painters produce.
const std::vector<OnDemandPicture> kOnDemandPictures{{"trophy.bmp", 150, 270}, {"ad1.bmp", 600, 100},
                                                     {"ad2.bmp", 600, 100},   {"ad3.bmp", 447, 240},
                                                     {"ad4.bmp", 600, 100},   {"ad5.bmp", 600, 100}};

// Combines the on-demand pictures with the ScreenPictures() list. A missing painter, a wrong size
// or a failed write is each reported and makes the result false. The loop still goes on, so the
// other pictures are written.
bool WritePictures(const std::string& folder) {
    const auto painters = Painters();
    bool ok = true;
    std::vector<OnDemandPicture> pictures(kOnDemandPictures);
    for (const ScreenPicture& p : ScreenPictures()) pictures.push_back({p.file, p.width, p.height});
    for (const OnDemandPicture& picture : pictures) {
        const auto painter = painters.find(picture.file);
        if (painter == painters.end()) {
            std::fprintf(stderr, "make_graphics: no painter for %s\n", picture.file.c_str());
            ok = false;
            continue;
        }
        // The picture is painted before its size is known. A size mismatch discards it without
        // writing.
        const Canvas canvas = painter->second();
        if (canvas.Width() != picture.width || canvas.Height() != picture.height) {
            std::fprintf(stderr, "make_graphics: %s has the wrong size\n", picture.file.c_str());
            ok = false;
            continue;
        }
        if (!canvas.ToSurface().SaveBmp(plat::Join(folder, picture.file))) {
            std::fprintf(stderr, "make_graphics: cannot write %s\n", picture.file.c_str());
            ok = false;
        }
    }
    return ok;
}

// A missing system font only costs that face: the program falls back to
// another one when it starts.
void CopyFonts(const std::string& folder) {
    // Font failures are only warnings and do not affect the exit code.
    for (const ShippedFont& font : kShippedFonts) {
        const std::string source = plat::InstalledFontPath(font.face, font.bold, font.italic);
        if (source.empty() || !plat::CopyFile(source, plat::Join(folder, font.file)))
            std::fprintf(stderr, "make_graphics: warning: no font for %s\n", font.file);
    }
}

bool WriteGraphicsIni(const std::string& programFolder) {
    // Written in the program folder itself, not the Graphics folder. Mode "w" replaces an existing
    // file.
    plat::TextFile file = plat::OpenTextFile(plat::Join(programFolder, fname::kGraphicsIni), "w");
    if (!file) return false;
    // Once the file is open the result is true, whatever fputs returns.
    std::fputs("/ Display settings: \"yes\" or \"no\" after the comma, no blank.\n"
               "/ fullscreen mode: the whole screen instead of a window.\n"
               "/ uses d3d: translucent panels and fades.\n"
               "fullscreen mode,no\n"
               "uses d3d,yes\n",
               file.get());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder>\n", argv[0]);
        return 2;
    }
    const std::string programFolder = argv[2];
    const std::string graphics = plat::Join(programFolder, fname::kGraphicsFolder);
    // Creates the Graphics folder only if it is missing. Failing to create it ends the run before
    // anything is written.
    if (!plat::FolderExists(graphics) && !plat::CreateFolder(graphics)) {
        std::fprintf(stderr, "make_graphics: cannot create %s\n", graphics.c_str());
        return 1;
    }
    // Pictures, fonts, then the INI. A picture failure only changes the exit code at the end,
    // while an INI failure returns 1 at once.
    const bool pictures = WritePictures(graphics);
    CopyFonts(graphics);
    if (!WriteGraphicsIni(programFolder)) {
        std::fprintf(stderr, "make_graphics: cannot write %s\n", fname::kGraphicsIni);
        return 1;
    }
    return pictures ? 0 : 1;
}
