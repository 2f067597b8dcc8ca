/*
 * Reads the program's newspaper links file line by line into the site, advertising and numbered
 * advertiser links. Each line is a key, a comma and a value. Lines without a comma or with an
 * unknown key change nothing, and a value that is not a web address empties its link.
 */
#include "news/NewspaperLinks.h"

#include <algorithm>
#include <cctype>

#include "platform/Files.h"
#include "platform/WebBrowser.h"
#include "records/LeaguePaths.h"

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // Cut from the first to the last kept character: "  ad1 \r" gives "ad1", so Windows line ends
    // do not spoil keys or values.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

void ApplyNewspaperLinksLine(NewspaperLinks& links, const std::string& line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) return;
    const std::string key = Lower(Trimmed(line.substr(0, comma)));
    std::string value = Trimmed(line.substr(comma + 1));
    // Stored empty rather than skipped, so a bad value later in the file also clears a link set by
    // an earlier line.
    if (!plat::IsWebAddress(value)) value.clear();
    if (key == "site") links.Site = value;
    else if (key == "advertising") links.Advertising = value;
    else if (key.size() == 3 && key.starts_with("ad") && key[2] >= '1' && key[2] < '1' + kAdvertisers)
        links.Advertisers[static_cast<std::size_t>(key[2] - '1')] = value;
}

NewspaperLinks ReadNewspaperLinks() {
    NewspaperLinks links;
    std::string bytes;
    if (!plat::ReadSmallFile(ProgramPath(kNewspaperLinksFile), 64 * 1024, bytes)) return links;
    for (std::size_t start = 0; start < bytes.size();) {
        // A last line without a line break runs to the end of the bytes; start then passes the
        // size and the loop stops.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        ApplyNewspaperLinksLine(links, bytes.substr(start, end - start));
        start = end + 1;
    }
    return links;
}
