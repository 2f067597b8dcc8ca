/*
 * Opens TrueType fonts through SDL_ttf, finds the shipped faces in fixed system folders, and
 * measures and draws text kept in Windows-1252, converting it to UTF-8 for each call. A Font owns
 * its SDL_ttf handle through Data; Open starts SDL_ttf on first use and shrinks the size until a
 * line fits the asked cell height. SetStyle changes what later TextWidth and Draw calls produce,
 * and a Font that failed to open measures as zero and draws nothing.
 */
#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace plat {

namespace {

// Starts SDL_ttf only on the first call that needs it; later calls find it running and do nothing.
bool EnsureTtf() { return TTF_WasInit() || TTF_Init() == 0; }

// One row of the face table: a face with its weight and slant, and the name of the file that holds
// it.
struct InstalledFace {
    FontFace face;
    bool bold, italic;
    const char* file;
};

// Free faces with the metrics of the classic sans, serif and mono faces,
// and a blackletter face.
constexpr InstalledFace kInstalled[] = {
    {FontFace::Sans, false, false, "LiberationSans-Regular.ttf"},
    {FontFace::Sans, true, false, "LiberationSans-Bold.ttf"},
    {FontFace::Sans, false, true, "LiberationSans-Italic.ttf"},
    {FontFace::Sans, true, true, "LiberationSans-BoldItalic.ttf"},
    {FontFace::Serif, false, false, "LiberationSerif-Regular.ttf"},
    {FontFace::Serif, true, false, "LiberationSerif-Bold.ttf"},
    {FontFace::Serif, false, true, "LiberationSerif-Italic.ttf"},
    {FontFace::Serif, true, true, "LiberationSerif-BoldItalic.ttf"},
    {FontFace::Mono, false, false, "LiberationMono-Regular.ttf"},
    {FontFace::Mono, true, false, "LiberationMono-Bold.ttf"},
    {FontFace::Mono, false, true, "LiberationMono-Italic.ttf"},
    {FontFace::Mono, true, true, "LiberationMono-BoldItalic.ttf"},
    {FontFace::Blackletter, false, false, "Blankenburg_UNZ1A.ttf"},
};

// Searched in this order for each file; the first folder holding it wins.
constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/truetype/liberation",
    "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/liberation",
    "/usr/share/fonts/truetype/blankenburg",
    "/usr/local/share/fonts",
};

} // namespace

// Returns the full path of the face's file, or an empty string when no row matches or no folder
// holds the file. The blackletter face has only its plain row, so asking for it bold or italic
// finds nothing.
std::string InstalledFontPath(FontFace face, bool bold, bool italic) {
    for (const InstalledFace& f : kInstalled) {
        if (f.face != face || f.bold != bold || f.italic != italic) continue;
        for (const char* folder : kFontFolders) {
            std::string path = Join(folder, f.file);
            if (FileExists(path)) return path;
        }
    }
    return {};
}

struct Font::Data {
    TTF_Font* font = nullptr;
    ~Data() {
        if (font && TTF_WasInit()) TTF_CloseFont(font);
    }
};

Font::Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

// Returns an empty Font on a height of zero or less, or on a file SDL_ttf cannot open. Example of
// the shrink: asked for 16, with a face whose line is 19 pixels at size 16, the size drops to 15,
// 14 and so on until the line is at most 16 or the size reaches 1.
Font Font::Open(const std::string& path, int cellHeight) {
    Font f;
    if (cellHeight <= 0 || !EnsureTtf()) return f;
    auto data = std::make_unique<Data>();
    data->font = TTF_OpenFont(ResolvePath(path).c_str(), cellHeight);
    if (!data->font) return f;
    // The size is the em square; step down until the whole cell fits.
    for (int size = cellHeight; size > 1 && TTF_FontHeight(data->font) > cellHeight;)
        TTF_SetFontSize(data->font, --size);
    f.data_ = std::move(data);
    return f;
}

void Font::SetStyle(bool bold, bool italic, bool underline) {
    if (!data_) return;
    TTF_SetFontStyle(data_->font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0) |
                                      (underline ? TTF_STYLE_UNDERLINE : 0));
}

int Font::Height() const { return data_ ? TTF_FontHeight(data_->font) : 0; }
int Font::Ascent() const { return data_ ? TTF_FontAscent(data_->font) : 0; }

int Font::TextWidth(const std::string& text) const {
    int w = 0, h = 0;
    if (!data_ || text.empty() || TTF_SizeUTF8(data_->font, Cp1252ToUtf8(text).c_str(), &w, &h) != 0)
        return 0;
    return w;
}

void Font::Draw(Surface& target, int x, int y, const std::string& text, Rgb colour) const {
    if (!data_ || !target || text.empty()) return;
    const SDL_Color c{colour.r, colour.g, colour.b, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(data_->font, Cp1252ToUtf8(text).c_str(), c);
    if (!rendered) return;
    // Blended output carries alpha, so blending lets the glyph edges mix with what the target
    // already holds.
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, target.Native(), &at);
    SDL_FreeSurface(rendered);
}

} // namespace plat
