#pragma once
// The one way the game stories turn their phrase tables into text. A
// template is literal text with placeholders in angle brackets
// ("<name> shuts out <opponents> on <hits phrase>"); each placeholder is
// looked up by name in a table of text functions. A function runs at each
// place that names it, in the order of the template, so a placeholder that
// draws (the handedness word, a batting line) draws where the text names it
// and only when the chosen row names it.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SPlaceholder {
    std::string_view Name;  // without the angle brackets
    std::function<std::string()> Text;
};

class CPlaceholders {
public:
    CPlaceholders() = default;
    CPlaceholders(std::initializer_list<SPlaceholder> list) : list_(list) {}
    // Adds or replaces a placeholder.
    void Set(std::string_view name, std::function<std::string()> text);
    void SetText(std::string_view name, std::string text);
    // Null when the table has no placeholder of that name.
    const std::function<std::string()>* Find(std::string_view name) const;

private:
    std::vector<SPlaceholder> list_;
};

// The template with every known placeholder replaced; an unknown one stays
// as written, angle brackets included (the tables' tests look for them).
std::string FillTemplate(std::string_view text, const CPlaceholders& values);

// Row n (from 1) of a table; the tables are never empty.
std::string_view TableRow(std::span<const std::string_view> rows, int n);
// A row drawn with RandomInt of the table's size, then filled.
std::string DrawRow(std::span<const std::string_view> rows, const CPlaceholders& values);
