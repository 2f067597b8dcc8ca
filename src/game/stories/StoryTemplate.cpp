/*
 * Keeps a placeholder table as a plain list searched by name, and fills templates by scanning left
 * to right for each "<...>" pair and calling the function found for it in place. DrawRow puts the
 * two together: a RandomInt draw picks a row from a phrase table, and that row is then filled. A
 * function runs once for each time its name appears, so a table row that names nothing never calls
 * it.
 */
#include "game/stories/StoryTemplate.h"

#include <algorithm>

#include "records/Random.h"

void CPlaceholders::Set(std::string_view name, std::function<std::string()> text) {
    // A name that is already in the table keeps its place, and only its function is swapped.
    for (SPlaceholder& p : list_)
        if (p.Name == name) {
            p.Text = std::move(text);
            return;
        }
    list_.push_back({name, std::move(text)});
}

void CPlaceholders::SetText(std::string_view name, std::string text) {
    Set(name, [t = std::move(text)] { return t; });
}

const std::function<std::string()>* CPlaceholders::Find(std::string_view name) const {
    for (const SPlaceholder& p : list_)
        if (p.Name == name) return &p.Text;
    return nullptr;
}

std::string FillTemplate(std::string_view text, const CPlaceholders& values) {
    std::string out;
    out.reserve(text.size() + 32);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        // A '<' with no closing '>' stops the scan, so "a <b" is copied out unchanged by the final
        // append.
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::function<std::string()>* value = values.Find(text.substr(open + 1, close - open - 1));
        if (value)
            out.append((*value)());
        else
            out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

std::string_view TableRow(std::span<const std::string_view> rows, int n) {
    // An out-of-range n is clamped. With 3 rows, n = 0 gives row 1 and n = 7 gives row 3.
    const std::size_t index = static_cast<std::size_t>(std::clamp<int>(n, 1, static_cast<int>(rows.size())) - 1);
    return rows[index];
}

std::string DrawRow(std::span<const std::string_view> rows, const CPlaceholders& values) {
    return FillTemplate(TableRow(rows, RandomInt(static_cast<int>(rows.size()))), values);
}
