// Fonts of the null back end: no font file is read; every character is half
// the cell height wide and nothing is drawn, so layouts stay stable.
#include "platform/Font.h"

#include <algorithm>

namespace plat {

struct Font::Data {
    int cellHeight = 0;
    bool bold = false;
};

std::string InstalledFontPath(FontFace, bool, bool) { return "null-font"; }

Font::Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

Font Font::Open(const std::string& path, int cellHeight) {
    Font f;
    if (path.empty() || cellHeight <= 0) return f;
    f.data_ = std::make_unique<Data>();
    f.data_->cellHeight = cellHeight;
    return f;
}

void Font::SetStyle(bool bold, bool, bool) {
    if (data_) data_->bold = bold;
}

int Font::Height() const { return data_ ? data_->cellHeight : 0; }
int Font::Ascent() const { return data_ ? data_->cellHeight * 4 / 5 : 0; }

int Font::TextWidth(const std::string& text) const {
    if (!data_) return 0;
    const int advance = std::max(1, data_->cellHeight / 2) + (data_->bold ? 1 : 0);
    return static_cast<int>(text.size()) * advance;
}

void Font::Draw(Surface&, int, int, const std::string&, Rgb) const {}

} // namespace plat
