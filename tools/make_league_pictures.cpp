// Draws the pictures of the standard league: the thirty team logos (into the
// "create" templates, and into the shipped league when it has none yet), the
// ballpark backgrounds and the in-game field pictures of the "Graphics"
// folder.
//   tool_make_league_pictures <source folder> <program folder>
// Everything is painted from the team and park sources with fixed seeds, so
// every build makes the same files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "graphics/Lettering.h"
#include "league/LeagueData.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "records/FileNames.h"

namespace fs = std::filesystem;
using namespace art;
using namespace leaguedata;

namespace {

constexpr int kLogoSize = 150;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

Colour FromHex(unsigned hex) { return Rgb(static_cast<int>((hex >> 16) & 255), static_cast<int>((hex >> 8) & 255), static_cast<int>(hex & 255)); }
double Luma(Colour c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }
Colour White() { return {0.97, 0.96, 0.92}; }

void Save(const Canvas& canvas, const std::string& path) {
    plat::Surface surface = canvas.ToSurface();
    if (!surface || !surface.SaveBmp(path)) throw std::runtime_error("cannot write " + path);
}

// Draws a coverage mask in a colour at an offset.
void Stamp(Canvas& c, const Mask& mask, int dx, int dy, Colour colour, double opacity = 1.0) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const double a = mask.At(x, y);
            if (a > 0) c.Blend(x + dx, y + dy, colour, a * opacity);
        }
}

// Lettering with a dark outline and a soft drop shadow.
void Letter(Canvas& c, const std::string& text, bool bold, int cellHeight, int x, int y, int width, int height,
            Colour fill, Colour outline, int outlineRadius) {
    const Mask mask = TextMask(text, plat::FontFace::Sans, bold, cellHeight, width, height);
    if (outlineRadius > 0) {
        const Mask thick = Dilate(mask, outlineRadius);
        Stamp(c, thick, x + 2, y + 2, {0, 0, 0}, 0.35);
        Stamp(c, thick, x, y, outline);
    }
    Stamp(c, mask, x, y, fill);
}

// Signed distance to a five-pointed star of outer radius r (negative inside).
double StarDistance(double px, double py, double cx, double cy, double r) {
    const double angle = std::atan2(px - cx, cy - py);
    const double sector = 2 * std::numbers::pi / 5;
    const double a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    const double d = std::hypot(px - cx, py - cy);
    const double inner = r * 0.45;
    // Radius of the star's outline at this angle, between the tip and the notch.
    const double t = std::abs(a) / (sector / 2);
    const double edge = r * (1 - t) + inner * t;
    return d - edge;
}

// ---------------------------------------------------------------- logos

// The badge shapes the logos take by turns: distance to the outline in
// pixels, negative inside.
double BadgeDistance(int shape, double x, double y) {
    const double cx = 75, cy = 75;
    switch (shape) {
    case 0: return std::hypot(x - cx, y - cy) - 71;
    case 1: {  // shield: a rounded box on top, a point below
        const double top = RoundedBoxDistance(x, y, 8, 6, 142, 90, 14);
        const double dx = std::abs(x - cx);
        const double tip = (y - 146) + dx * 1.05;  // below the two slanted edges
        const double body = std::max(std::max(tip, 8 - x), x - 142);
        return std::min(top, std::max(body, 60 - y));
    }
    case 2: return (std::abs(x - cx) + std::abs(y - cy)) / std::sqrt(2.0) - 51;
    case 3: return RoundedBoxDistance(x, y, 6, 14, 144, 136, 24);
    default: {  // octagon
        const double dx = std::abs(x - cx), dy = std::abs(y - cy);
        return std::max(std::max(dx, dy), (dx + dy) / std::sqrt(2.0) * 1.0) - 70;
    }
    }
}

void DrawLogo(const TeamSource& team, int n, const std::string& path) {
    Canvas c(kLogoSize, kLogoSize);
    const Colour primary = FromHex(team.primaryColour);
    const Colour secondary = FromHex(team.secondaryColour);
    const Colour dark = primary * 0.35;
    // The lettering stands on the darkened band: the team's second colour
    // when it stands out there, else white or black, whichever does.
    const double band = Luma(primary * 0.78);
    Colour lettering = secondary;
    if (std::abs(Luma(secondary) - band) < 0.35) lettering = band < 0.5 ? White() : Colour{0.08, 0.08, 0.1};
    const int shape = (n - 1) % 5;
    const std::uint32_t seed = 7000u + static_cast<std::uint32_t>(n);

    c.Paint([&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        const double d = BadgeDistance(shape, px, py);
        if (d > 0.5) {
            c.SetClear(x, y);
            return Colour{};
        }
        const double r = std::hypot(px - 60, py - 50) / 110;
        Colour inside = primary * (1.25 - 0.5 * r) + Colour{1, 1, 1} * (0.02 * Hash(x, y, seed));
        // A band behind the lettering, darker than the field of the badge.
        if (std::abs(py - 80) < 22) inside = inside * 0.78;
        if (std::abs(std::abs(py - 80) - 22) < 1.2) inside = Mix(inside, secondary, 0.8);
        if (d > -3) return Mix(dark, dark * 0.6, Clamp01(d + 3) / 3.5);
        if (d > -9) return secondary * (0.9 + 0.2 * (1 - r));
        if (d > -11) return dark;
        return inside;
    });

    // Gloss on the upper half.
    for (int y = 0; y < kLogoSize; ++y)
        for (int x = 0; x < kLogoSize; ++x) {
            if (c.IsClear(x, y)) continue;
            const double e = std::pow((x - 75) / 62.0, 2) + std::pow((y - 38) / 30.0, 2);
            if (e < 1 && BadgeDistance(shape, x + 0.5, y + 0.5) < -11) c.Blend(x, y, {1, 1, 1}, 0.16 * (1 - e));
        }

    // Two stars over the lettering.
    for (double sx : {47.0, 103.0})
        for (int y = 35; y < 60; ++y)
            for (int x = static_cast<int>(sx) - 12; x < sx + 12; ++x) {
                const double d = StarDistance(x + 0.5, y + 0.5, sx, 47, 9);
                if (d < 0.5 && !c.IsClear(x, y)) c.Blend(x, y, secondary, Clamp01(0.5 - d));
            }

    const int cell = team.abbreviation.size() > 2 ? 44 : 54;
    Letter(c, team.abbreviation, true, cell, 0, 56, kLogoSize, 50, lettering, Luma(lettering) > 0.5 ? dark * 0.8 : White(), 3);
    Save(c, path);
}

// ---------------------------------------------------------------- ballparks

enum class Sky { Day, Dusk, Night, Roof };

struct ParkLook {
    Sky sky;
    bool turf;         // artificial turf: no mowing stripes
    Colour seats;      // stand colour
    Colour wall;       // outfield wall
    bool openRoof;     // a retractable roof, open
    std::uint32_t seed;
};

// The seats take the colour of the home team (a blue for the neutral park).
ParkLook LookOf(const ParkSource& park, int n, Colour homeColour) {
    static const Colour kWalls[] = {Rgb(20, 70, 40), Rgb(22, 42, 80), Rgb(40, 40, 44)};
    ParkLook look;
    look.seed = 9100u + static_cast<std::uint32_t>(n) * 31u;
    // Very dark or very light team colours still read as seats.
    look.seats = Mix(homeColour, Rgb(90, 90, 96), Luma(homeColour) < 0.12 || Luma(homeColour) > 0.8 ? 0.5 : 0.15);
    look.wall = kWalls[n % 3];
    look.openRoof = park.type == 2;
    look.turf = park.surface == 1;
    if (park.type == 1) look.sky = Sky::Roof;
    else look.sky = n % 3 == 0 ? Sky::Night : n % 3 == 1 ? Sky::Day : Sky::Dusk;
    return look;
}

Colour SkyColour(const ParkLook& look, int x, int y) {
    const double t = y / 300.0;
    switch (look.sky) {
    case Sky::Day: return Mix(Rgb(70, 130, 205), Rgb(185, 215, 240), Clamp01(t));
    case Sky::Dusk: return Mix(Mix(Rgb(50, 40, 95), Rgb(215, 95, 70), Clamp01(t * 1.2)), Rgb(250, 190, 110), Clamp01(t - 0.6) * 2);
    case Sky::Night: {
        Colour c = Mix(Rgb(6, 8, 24), Rgb(30, 36, 70), Clamp01(t));
        if (Hash(x, y, look.seed) > 0.9985) c = c + Colour{0.6, 0.6, 0.55};
        return c;
    }
    case Sky::Roof: {
        // Girders converging above centre field, lit from below.
        const double angle = std::atan2(x - 512.0, 420.0 - y);
        const double rib = std::abs(std::sin(angle * 14));
        const double ring = std::abs(std::sin(std::hypot(x - 512.0, (y - 420.0) * 2.2) / 38));
        Colour c = Mix(Rgb(150, 150, 158), Rgb(90, 92, 100), Clamp01(1 - t));
        if (rib > 0.985 || ring > 0.99) c = c * 0.62;
        return c;
    }
    }
    return {};
}

// Height of the horizon line of the stands, rising towards the sides.
double StandsTop(double x) { return 190 - std::pow((x - 512) / 512, 2) * 120; }
double WallTop(double x) { return 455 + std::pow((x - 512) / 512, 2) * 60; }

// Every pixel of the canvas is painted anew, so one canvas serves all parks.
void DrawParkBackground(Canvas& c, const ParkSource& park, int n, Colour homeColour, const std::string& path) {
    const ParkLook look = LookOf(park, n, homeColour);
    const bool night = look.sky == Sky::Night;
    const double light = night ? 0.8 : look.sky == Sky::Dusk ? 0.9 : 1.0;

    c.Paint([&](int x, int y) {
        const double fx = x, fy = y;
        const double standsTop = StandsTop(fx);
        const double wallTop = WallTop(fx);
        if (fy < standsTop - 40) {
            Colour sky = SkyColour(look, x, y);
            if (look.openRoof && std::abs(fx - 512) > 230 + fy * 0.9) sky = SkyColour({Sky::Roof, false, {}, {}, false, 0}, x, y);
            return sky;
        }
        if (fy < standsTop && look.sky == Sky::Roof) return Rgb(84, 84, 92) * (fy < standsTop - 8 ? 1.0 : 0.7);
        if (fy < standsTop) {
            // City behind the stands: blocks of buildings, some windows lit.
            const int block = x / 23;
            const double height = 10 + 34 * Hash(block, 1, look.seed + 3);
            if (fy > standsTop - height) {
                Colour b = look.sky == Sky::Roof ? Rgb(70, 72, 80) : Mix(Rgb(40, 46, 60), SkyColour(look, x, y), 0.35);
                if (night && (x % 6 < 2) && (y % 7 < 3) && Hash(x / 6, y / 7, look.seed + 5) > 0.6) b = Rgb(230, 200, 120);
                return b;
            }
            return SkyColour(look, x, y);
        }
        if (fy < wallTop) {
            // The stands: an upper deck, a facade, the lower deck.
            const double depth = (fy - standsTop) / (wallTop - standsTop);
            const double row = std::fmod(fy - standsTop, 6.0);
            Colour seat = look.seats * (0.75 + 0.35 * depth);
            const double fan = Hash(x / 2, y / 2, look.seed);
            if (fan > 0.55) seat = Mix(seat, Rgb(190 + static_cast<int>(fan * 60), 150, 120), 0.55);
            if (fan > 0.93) seat = Mix(seat, Rgb(240, 240, 235), 0.6);
            if (row < 1.2) seat = seat * 0.7;
            if (depth > 0.42 && depth < 0.5) seat = Rgb(205, 200, 190) * (0.8 + 0.2 * (depth - 0.42) / 0.08);
            if (depth > 0.5 && depth < 0.53) seat = Rgb(60, 60, 64);
            return seat * light;
        }
        if (fy < wallTop + 26) {
            // The padded outfield wall with its yellow top line.
            if (fy < wallTop + 3) return Rgb(235, 200, 40);
            const double pad = std::fmod(fx, 64.0) < 1.5 ? 0.75 : 1.0;
            return look.wall * (pad * (0.9 + 0.15 * Hash(x, y, look.seed + 9)));
        }
        if (fy < wallTop + 44) {
            // The warning track.
            return Rgb(150, 105, 70) * (0.9 + 0.15 * Hash(x, y, look.seed + 11)) * light;
        }
        // Grass in mowing stripes that run towards centre field.
        const double horizon = 300;
        const double slant = (fx - 512) / (fy - horizon);
        const bool stripe = !look.turf && static_cast<int>(std::floor(slant * 9 + 100)) % 2 == 0;
        const Colour base = look.turf ? Rgb(44, 146, 66) : Rgb(52, 128, 48);
        Colour grass = base * (stripe ? 1.08 : look.turf ? 1.0 : 0.92) * (0.93 + 0.1 * Hash(x, y, look.seed + 13));
        grass = grass * (0.85 + 0.25 * (fy - wallTop) / (kScreenHeight - wallTop));
        // Infield dirt near the bottom and the edge of the infield grass.
        const double arc = std::pow((fx - 512) / 640, 2) + std::pow((fy - 930) / 300, 2);
        if (arc < 1) grass = Rgb(168, 118, 78) * (0.9 + 0.15 * Hash(x, y, look.seed + 17));
        return grass * light;
    });

    // Light towers on both sides (a dome has its lights in the roof),
    // glowing at night and at dusk.
    for (int side = -1; side <= 1 && look.sky != Sky::Roof; side += 2) {
        const int cx = 512 + side * 400;
        const int top = 60;
        for (int y = top + 40; y < static_cast<int>(StandsTop(cx)); ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) c.Blend(x, y, Rgb(70, 72, 80), 1);
        for (int y = top; y < top + 40; ++y)
            for (int x = cx - 45; x <= cx + 45; ++x) {
                const bool lamp = (x - cx + 45) % 9 < 6 && (y - top) % 10 < 7;
                c.Blend(x, y, lamp ? Rgb(255, 250, 220) : Rgb(60, 62, 70), 1);
            }
        if (look.sky == Sky::Night || look.sky == Sky::Dusk)
            for (int y = 0; y < 260; ++y)
                for (int x = cx - 200; x <= cx + 200; ++x) {
                    const double d = std::hypot(x - cx, (y - top - 20) * 1.3) / 200;
                    if (d < 1) c.Blend(x, y, Rgb(255, 245, 200), 0.22 * (1 - d) * (1 - d));
                }
    }

    // The scoreboard over centre field stays dark: screens write their own
    // texts across this part of the picture, so it carries no lettering.
    const int boardX = 352, boardY = 96, boardW = 320, boardH = 76;
    for (int y = boardY; y < boardY + boardH; ++y)
        for (int x = boardX; x < boardX + boardW; ++x) {
            const bool frame = x < boardX + 4 || y < boardY + 4 || x >= boardX + boardW - 4 || y >= boardY + boardH - 4;
            c.Blend(x, y, frame ? Rgb(150, 150, 155) : Rgb(14, 16, 18), 1);
        }
    for (int y = boardY + boardH; y < static_cast<int>(StandsTop(512)); ++y)
        for (int x = 500; x < 524; ++x) c.Blend(x, y, Rgb(80, 80, 86), 1);
    const Mask distance = TextMask(std::to_string(park.fences[3]), plat::FontFace::Sans, true, 20, 80, 24);
    Stamp(c, distance, 472, static_cast<int>(WallTop(512)) + 3, Rgb(240, 240, 230));
    Save(c, path);
}

// ---------------------------------------------------------------- field

// The field seen from above, home plate at the bottom, the outfield drawn
// shallower than the infield so the whole park fits; outside the playing
// area the picture is see-through, so the park shows behind it.
void DrawField(bool turf, const std::string& path) {
    const FieldLayout layout = kFieldLayout;
    Canvas c(layout.width, layout.height);
    const double hx = layout.width / 2.0, hy = layout.height - 50.0;  // home plate
    const double d = 120;                   // home to first base along each axis (170 px apart)
    const double moundY = hy - 114;         // 60.5 of 90 feet
    const double arcRadius = 179;           // infield dirt: 95 feet from the mound
    const double pathWidth = 9;
    const double kQuarter = std::numbers::pi / 4;
    const std::uint32_t seed = turf ? 4242u : 4141u;
    const double bases[3][2] = {{hx + d, hy - d}, {hx, hy - 2 * d}, {hx - d, hy - d}};

    c.Paint([&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        const double dx = px - hx, dy = hy - py;
        const double dist = std::hypot(dx, dy);
        const double angle = std::atan2(dx, dy);  // 0 straight to centre field
        const double fence = 455 + 15 * std::cos(angle * 2);
        if (dist > fence + 7 || std::abs(angle) > 1.2 || dy < -40) {
            c.SetClear(x, y);
            return Colour{};
        }
        if (dist > fence) return dist > fence + 5 ? Rgb(235, 200, 40) : Rgb(24, 70, 42);
        if (dist > fence - 20) return Rgb(150, 105, 70) * (0.9 + 0.12 * Hash(x, y, seed));
        const bool fair = std::abs(angle) <= kQuarter;

        Colour grass;
        if (turf) {
            grass = Rgb(40, 150, 70) * (0.95 + 0.06 * Hash(x, y, seed));
        } else {
            // Mowing: broad stripes across the outfield, crossed in a light check.
            const int band = static_cast<int>(std::floor((px + py) / 40)) + static_cast<int>(std::floor((px - py) / 40));
            grass = Rgb(50, 130, 50) * (band % 2 == 0 ? 1.05 : 0.95) * (0.95 + 0.07 * Hash(x, y, seed));
        }
        if (!fair) grass = grass * 0.9;

        // Foul lines.
        if (dy > 0 && std::abs(std::abs(angle) - kQuarter) * dist < 1.3) return White();

        const Colour dirt = Rgb(172, 120, 80) * (0.9 + 0.14 * Hash(x, y, seed + 1));
        const double fromMound = std::hypot(px - hx, py - moundY);
        if (fromMound < 17) return fromMound < 2 ? White() : dirt;  // the mound and its rubber
        if (dist < 24) {
            if (std::abs(dx) < 5 && dy > -3 && dy < 5) return White();  // home plate
            return dirt;
        }
        for (const auto& base : bases) {
            const double rx = px - base[0], ry = py - base[1];
            if (std::abs(rx + ry) < 7 && std::abs(rx - ry) < 7) return White();  // the bag
            if (turf && std::hypot(rx, ry) < 20) return dirt;                    // sliding pit
        }
        if (turf) return grass;
        // The infield dirt: the arc behind the grass square, and the paths
        // from home to first and third base.
        const double toDiamondEdge = std::min(dy - std::abs(dx), 2 * d - dy - std::abs(dx)) / std::sqrt(2.0);
        const bool insideSquare = toDiamondEdge > pathWidth;
        if (fair && fromMound < arcRadius && !insideSquare && dy > d * 0.6) return dirt;
        if (fair && dy <= d && std::abs(dy - std::abs(dx)) / std::sqrt(2.0) < pathWidth) return dirt;
        return grass;
    });
    Save(c, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string data = plat::Join(argv[1], "data");
        const std::string program = argv[2];
        const std::string graphics = plat::Join(program, fname::kGraphicsFolder);
        const std::string create = plat::Join(program, fname::kCreateFolder);
        const std::string shippedLogos = plat::Join(program, kShippedLeagueFolder, fname::kLogosFolder);
        fs::create_directories(graphics);
        fs::create_directories(create);

        const std::vector<TeamSource> teams = ReadTeams(data);
        for (std::size_t i = 0; i < teams.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const std::string logo = plat::Join(create, LogoName(n));
            DrawLogo(teams[i], n, logo);
            // The shipped league keeps logos it already has.
            const std::string shipped = plat::Join(shippedLogos, LogoName(n));
            if (plat::FolderExists(shippedLogos) && !plat::FileExists(shipped)) plat::CopyFile(logo, shipped);
        }

        const std::vector<ParkSource> parks = ReadParks(data);
        Canvas screen(kScreenWidth, kScreenHeight);
        for (std::size_t i = 0; i < parks.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const Colour home = i < teams.size() ? FromHex(teams[i].primaryColour) : Rgb(28, 58, 120);
            DrawParkBackground(screen, parks[i], n, home, plat::Join(graphics, ParkPictureName(n)));
        }
        DrawField(false, plat::Join(graphics, FieldPictureName(0)));
        DrawField(true, plat::Join(graphics, FieldPictureName(1)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_league_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
