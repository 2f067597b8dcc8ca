/*
 * Keeps the 16 fonts, opened from a spec table, and draws text onto the back buffer in the global
 * font number, colour and anchor. LoadFonts opens each spec from the first candidate file that
 * works. It falls back from the exact shipped or installed style to a plain file with faked bold
 * or italic, and then to other faces. A font that opens nowhere stays empty: PaintText then
 * reports the text to the observer but draws nothing, and FontHeight gives 0.
 */
#include "display/Text.h"

#include <array>
#include <vector>

#include "display/Drawing.h"
#include "display/FontFiles.h"
#include "display/MainWindow.h"
#include "platform/Font.h"
#include "platform/Paths.h"
#include "records/LeaguePaths.h"

namespace {

using plat::FontFace;

struct FontSpec {
    FontFace face;
    int height;  // cell height in pixels; 0 for the default
    int weight;
    bool italic = false;
    bool underline = false;
};

// Entry i is font number i + 1; a weight of 600 or more counts as bold in OpenFont, so font 1 is
// bold and font 10 is not.
constexpr std::array<FontSpec, FONT_COUNT> kFontSpecs = {{
    {FontFace::Sans, 14, 600},                   // 1
    {FontFace::Sans, 30, 900},                   // 2
    {FontFace::Mono, 0, 500},                    // 3
    {FontFace::Serif, 22, 700, true},            // 4: any roman face, italic
    {FontFace::Sans, 16, 600},                   // 5
    {FontFace::Mono, 0, 700},                    // 6
    {FontFace::Serif, 22, 600},                  // 7
    {FontFace::Mono, 14, 500},                   // 8
    {FontFace::Sans, 16, 600},                   // 9
    {FontFace::Sans, 16, 500},                   // 10
    {FontFace::Sans, 15, 500},                   // 11
    {FontFace::Serif, 0, 600, false, true},      // 12
    {FontFace::Blackletter, 55, 600},            // 13
    {FontFace::Serif, 20, 700},                  // 14
    {FontFace::Sans, 20, 700},                   // 15
    {FontFace::Sans, 25, 700},                   // 16
}};

std::array<plat::Font, FONT_COUNT> s_fonts;
std::function<void(const DrawnText&)> s_observer;

std::string ShippedPath(FontFace face, bool bold, bool italic) {
    for (const ShippedFont& f : kShippedFonts)
        if (f.face == face && f.bold == bold && f.italic == italic)
            return ProgramPath(plat::Join(kFontFolder, f.file));
    return {};
}

// Where a face may come from, best first; the flags say which styles the
// file lacks and must be drawn by emboldening or slanting.
struct Candidate {
    std::string path;
    bool fakeBold, fakeItalic;
};

// Up to ten candidates; OpenFont skips any entry whose path is empty.
std::vector<Candidate> CandidatesFor(FontFace face, bool bold, bool italic) {
    std::vector<Candidate> list = {
        {ShippedPath(face, bold, italic), false, false},
        {plat::InstalledFontPath(face, bold, italic), false, false},
        {ShippedPath(face, false, false), bold, italic},
        {plat::InstalledFontPath(face, false, false), bold, italic},
    };
    // Like the system's font mapper: any face is better than no text.
    for (FontFace other : {FontFace::Sans, FontFace::Serif, FontFace::Mono}) {
        // For Sans, Serif and Mono these repeat the plain entries above; for Blackletter they are
        // its only fallback.
        list.push_back({ShippedPath(other, false, false), bold, italic});
        list.push_back({plat::InstalledFontPath(other, false, false), bold, italic});
    }
    return list;
}

plat::Font OpenFont(const FontSpec& spec) {
    const bool bold = spec.weight >= 600;
    // Height 0 means DEFAULT_FONT_HEIGHT, so font 3 opens at 16.
    const int height = spec.height > 0 ? spec.height : DEFAULT_FONT_HEIGHT;
    for (const Candidate& c : CandidatesFor(spec.face, bold, spec.italic)) {
        if (c.path.empty()) continue;
        plat::Font font = plat::Font::Open(c.path, height);
        if (!font) continue;
        font.SetStyle(c.fakeBold, c.fakeItalic, spec.underline);
        return font;
    }
    return {};
}

const plat::Font& CurrentFont() {
    // A g_FontNumber outside 1 to 16 draws in font 1.
    const int n = g_FontNumber >= 1 && g_FontNumber <= FONT_COUNT ? g_FontNumber : 1;
    return s_fonts[static_cast<std::size_t>(n - 1)];
}

} // namespace

void LoadFonts() {
    for (std::size_t i = 0; i < kFontSpecs.size(); ++i) s_fonts[i] = OpenFont(kFontSpecs[i]);
}

void UnloadFonts() {
    for (plat::Font& f : s_fonts) f = plat::Font();
}

int TextWidth(const std::string& text) { return CurrentFont().TextWidth(text); }

int FontHeight(int number) {
    if (number < 1 || number > FONT_COUNT) return 0;
    return s_fonts[static_cast<std::size_t>(number - 1)].Height();
}

void PaintText(int x, int y, const std::string& text) {
    if (text.empty()) return;
    // The observer gets the position before anchoring and hears of the text even when the font is
    // empty.
    if (s_observer) s_observer({x, y, g_FontNumber, g_TextColour, g_TextAnchor, text});
    const plat::Font& font = CurrentFont();
    if (!font) return;
    // The anchor bits of the window system: 6 centre, 2 right (else left);
    // 24 baseline, 8 bottom (else top).
    const int width = font.TextWidth(text);
    // Anchor 6 with text 80 pixels wide at x 400 draws from 360; CScreenButton's centred caption
    // uses this anchor.
    if ((g_TextAnchor & 6) == 6) x -= width / 2;
    else if ((g_TextAnchor & 6) == 2) x -= width;
    if ((g_TextAnchor & 24) == 24) y -= font.Ascent();
    else if ((g_TextAnchor & 24) == 8) y -= font.Height();
    font.Draw(g_BackBuffer, x, y, text, PaletteColour(g_TextColour));
}

// The shadow goes first so the text lies over it; the observer hears both draws, and g_TextColour
// is restored afterwards.
void PaintShadowText(int x, int y, const std::string& text) {
    const int colour = g_TextColour;
    g_TextColour = 0;
    PaintText(x + 2, y + 2, text);
    g_TextColour = colour;
    PaintText(x, y, text);
}

void SetTextObserver(std::function<void(const DrawnText&)> observer) { s_observer = std::move(observer); }
