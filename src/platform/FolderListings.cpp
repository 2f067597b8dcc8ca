#include "platform/FolderListings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

#include <cerrno>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace plat {

namespace {

// Smaller folders are read at each lookup, as cheap as checking a listing.
constexpr std::size_t kKeptFolderMinimum = 64;
// Listings kept at most; more are dropped all together.
constexpr std::size_t kKeptFolderLimit = 64;

std::string Lowered(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// What changes whenever an entry of the folder is made, renamed or removed.
struct SFolderStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    timespec Changed{};

    bool operator==(const SFolderStamp& o) const {
        return Device == o.Device && Inode == o.Inode && Modified.tv_sec == o.Modified.tv_sec &&
               Modified.tv_nsec == o.Modified.tv_nsec && Changed.tv_sec == o.Changed.tv_sec &&
               Changed.tv_nsec == o.Changed.tv_nsec;
    }
};

std::optional<SFolderStamp> StampOf(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return SFolderStamp{info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
}

struct SFolderListing {
    SFolderStamp Stamp;
    std::unordered_map<std::string, std::string> Names;  // lower-cased -> on disk (the first met)
    // Two entries were seen that differ only in case: a spelling that goes
    // may leave another behind. Without, one that goes is simply gone, and
    // a folder taking thousands of saves is never read again for them.
    bool CaseTwins = false;
};

std::unordered_map<std::string, SFolderListing> g_Listings;
long long g_FolderReads = 0;

std::unordered_map<std::string, std::string> ReadNames(const std::string& folder, bool* caseTwins = nullptr) {
    std::unordered_map<std::string, std::string> names;
    ++g_FolderReads;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!names.try_emplace(Lowered(name), std::move(name)).second && caseTwins) *caseTwins = true;
    }
    return names;
}

std::string FolderKey(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

// The kept listing of folder when it is current.
SFolderListing* CurrentListing(const std::string& folder, const std::optional<SFolderStamp>& stamp) {
    const auto it = g_Listings.find(folder);
    if (it == g_Listings.end()) return nullptr;
    if (stamp && it->second.Stamp == *stamp) return &it->second;
    g_Listings.erase(it);
    return nullptr;
}

bool EntryExists(const std::string& folder, const std::string& name) {
    struct stat info {};
    return ::lstat((fs::path(folder) / name).c_str(), &info) == 0;
}

void Refresh(SFolderListing& listing, const std::string& folder, const std::string& name, bool knownThere = false) {
    if (name.empty()) return;
    const std::string key = Lowered(name);
    const auto it = listing.Names.find(key);
    if (knownThere || EntryExists(folder, name)) {
        if (it == listing.Names.end()) listing.Names.emplace(key, name);
        else if (it->second != name) listing.CaseTwins = true;
    } else if (it != listing.Names.end() && it->second == name) {
        listing.Names.erase(it);
        // Another spelling of the same name may still be there.
        if (listing.CaseTwins)
            for (auto& [lowered, onDisk] : ReadNames(folder))
                if (lowered == key) listing.Names.emplace(lowered, std::move(onDisk));
    }
}

} // namespace

std::string FindEntryNoCase(const std::string& folderPath, const std::string& name) {
    return LookUpEntryNoCase(folderPath, name).value_or(std::string());
}

bool ProbablyMissing(const std::string& folderPath, const std::string& name) {
    const auto it = g_Listings.find(FolderKey(folderPath));
    return it != g_Listings.end() && !it->second.Names.count(Lowered(name));
}

std::optional<std::string> LookUpEntryNoCase(const std::string& folderPath, const std::string& name) {
    const std::string folder = FolderKey(folderPath);
    const auto stamp = StampOf(folder);
    if (!stamp) return std::nullopt;
    const std::string key = Lowered(name);
    if (SFolderListing* listing = CurrentListing(folder, stamp)) {
        const auto it = listing->Names.find(key);
        return it == listing->Names.end() ? std::string() : it->second;
    }
    bool caseTwins = false;
    auto names = ReadNames(folder, &caseTwins);
    const auto it = names.find(key);
    std::string found = it == names.end() ? std::string() : it->second;
    if (names.size() >= kKeptFolderMinimum) {
        if (g_Listings.size() >= kKeptFolderLimit) g_Listings.clear();
        g_Listings[folder] = SFolderListing{*stamp, std::move(names), caseTwins};
    }
    return found;
}

FolderChange::FolderChange(const std::string& entryPath) {
    const fs::path path(entryPath);
    folder_ = FolderKey(path.parent_path().string());
    name_ = path.filename().string();
    if (g_Listings.count(folder_)) wasCurrent_ = CurrentListing(folder_, StampOf(folder_)) != nullptr;
}

FolderChange::FolderChange(const std::string& entryPath, SJustLookedUp) {
    const fs::path path(entryPath);
    folder_ = FolderKey(path.parent_path().string());
    name_ = path.filename().string();
    // The lookup kept the listing only when it was current (or read it anew).
    wasCurrent_ = g_Listings.count(folder_) != 0;
}

void FolderChange::Done(const std::string& alsoTouched) {
    if (!wasCurrent_) return;
    const int error = errno;  // the caller may still report the change's own failure
    DoneKeepingErrno(alsoTouched, false);
    errno = error;
}

void FolderChange::DoneEntryThere() {
    if (!wasCurrent_) return;
    const int error = errno;
    DoneKeepingErrno({}, true);
    errno = error;
}

void FolderChange::DoneKeepingErrno(const std::string& alsoTouched, bool entryThere) {
    const auto it = g_Listings.find(folder_);
    const auto stamp = StampOf(folder_);
    if (it == g_Listings.end()) return;
    if (!stamp) {
        g_Listings.erase(it);
        return;
    }
    it->second.Stamp = *stamp;
    Refresh(it->second, folder_, name_, entryThere);
    if (!alsoTouched.empty()) Refresh(it->second, folder_, fs::path(alsoTouched).filename().string());
}

void ForgetFolderListings() { g_Listings.clear(); }

long long FolderReads() { return g_FolderReads; }

} // namespace plat
