#pragma once
// TrueType text: fonts opened by cell height (ascent plus descent in pixels,
// the way the interface sizes its fonts), measured and drawn anti-aliased
// onto surfaces. Text is Windows-1252 bytes.
#include <memory>
#include <string>

#include "platform/Surface.h"

namespace plat {

enum class FontFace { Sans, Serif, Mono, Blackletter };

// Path of an installed font file for the face and style; empty when the
// system has none.
std::string InstalledFontPath(FontFace face, bool bold, bool italic);

class Font {
public:
    Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // Opens a font file (name matched without regard to case) at the largest
    // size whose cell is at most cellHeight pixels. Null on failure.
    static Font Open(const std::string& path, int cellHeight);

    explicit operator bool() const { return data_ != nullptr; }
    // Bold and italic here are drawn by slanting and thickening the outlines,
    // for files that have no such face of their own.
    void SetStyle(bool bold, bool italic, bool underline);
    int Height() const;
    // Distance from the top of the cell to the baseline.
    int Ascent() const;
    int TextWidth(const std::string& text) const;
    // Draws the text with the top-left corner of its cell at x, y.
    void Draw(Surface& target, int x, int y, const std::string& text, Rgb colour) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace plat
