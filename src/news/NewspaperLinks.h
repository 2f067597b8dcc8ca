#pragma once
// The web addresses of the newspaper: the paper's own site in its masthead,
// its page about advertising, and the pages of its five advertisers. They
// are settings of the program folder's "News.INI", one "key,value" per line
// (keys "site", "advertising", "ad1" .. "ad5", in any case), and empty
// without one: an empty address is neither shown nor linked. A value that is
// not an http or https address is taken as empty.
#include <array>
#include <string>

inline constexpr const char* kNewspaperLinksFile = "News.INI";
inline constexpr int kAdvertisers = 5;

struct NewspaperLinks {
    std::string Site;
    std::string Advertising;
    std::array<std::string, kAdvertisers> Advertisers;  // advertiser n at n - 1
};

// Reads the settings file; a missing file gives no addresses.
NewspaperLinks ReadNewspaperLinks();
// One line of the file applied to the links.
void ApplyNewspaperLinksLine(NewspaperLinks& links, const std::string& line);
