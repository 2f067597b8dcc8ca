#include "game/GameTraces.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/boxscore/BoxScorePaths.h"
#include "news/StoryStore.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"
#include "records/FileNames.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/RecordBook.h"
#include "records/Team.h"

namespace {

// The league's logs a game appends to (news/LeagueNewsFiles.cpp,
// history/LeagueHistoryLogs.cpp) and each team's (news/TeamNewsLogs.cpp).
constexpr const char* kLeagueLogs[] = {"lnews.txt", "linj.txt",  "ltrans.txt", "lnohit.txt", "l3hr.txt",
                                       "l6h.txt",   "l15k.txt", "l50hr.txt",  "l20w.txt"};
constexpr const char* kTeamLogs[] = {"tnews", "tinj", "tdev", "ttrans", "this"};
// Started again by the first league news item of the league's new day.
constexpr const char* kTodayNews = "today.txt";

// The index, today's headlines and a play-by-play log stay far below this.
constexpr std::size_t kMaxKeptFile = 8u * 1024 * 1024;

std::string NewsPath(const std::string& name) { return LeagueSubPath(fname::kNewsFolder, name); }

// The live game traces: nested games (the out-of-town games of a shown one)
// each keep what is written during their lives.
std::vector<CGameTraces*>& Live() {
    static std::vector<CGameTraces*> live;
    return live;
}

void TellLive(const std::string& path) {
    for (CGameTraces* traces : Live()) traces->KeepStoryFile(path);
}

} // namespace

CGameTraces::CGameTraces(int gameKey) {
    for (const char* name : kLeagueLogs) KeepLogSize(NewsPath(name));
    for (const std::string& path : {NewsPath(kTodayNews), LeaguePath(fname::kStories)}) KeepWhole(path);
    KeepWholeIn(PlayLog_, GameLogPath(gameKey));
    if (g_RecordBook) {
        Book_ = g_RecordBook.get();
        BookBefore_ = std::make_unique<CRecordBookRecord>(Book_->Record());
    }
    NewsDays_[0] = g_League.LastNewsDay;
    NewsDays_[1] = g_League.LastInjuryNewsDay;
    NewsDays_[2] = g_League.LastTransactionDay;
    if (Live().empty()) WatchStoryFiles(TellLive);
    Live().push_back(this);
}

CGameTraces::~CGameTraces() {
    std::erase(Live(), this);
    if (Live().empty()) WatchStoryFiles({});
}

void CGameTraces::Add(const CTeam& team) {
    if (std::find(Teams_.begin(), Teams_.end(), team.TeamNumber) != Teams_.end()) return;
    Teams_.push_back(team.TeamNumber);
    for (const char* log : kTeamLogs) KeepLogSize(NewsPath(log + std::to_string(team.TeamNumber) + ".txt"));
}

void CGameTraces::KeepOtherPlayLog(int gameKey) { KeepWholeIn(OtherPlayLogs_, GameLogPath(gameKey)); }

void CGameTraces::KeepStoryFile(const std::string& path) { KeepWhole(path); }

void CGameTraces::KeepWhole(const std::string& path) { KeepWholeIn(Whole_, path); }

// A file that is there but cannot be read whole is not kept, and so never
// written over.
void CGameTraces::KeepWholeIn(std::map<std::string, Contents>& kept, const std::string& path) {
    if (kept.contains(path) || Unkept_.contains(path)) return;
    Contents bytes = Read(path);
    if (bytes || !Exists(path))
        kept[path] = std::move(bytes);
    else
        Unkept_.insert(path);
}

bool CGameTraces::Exists(const std::string& path) { return plat::FileExists(path) || plat::FolderExists(path); }

void CGameTraces::KeepLogSize(const std::string& path) {
    if (!LogSizes_.contains(path)) LogSizes_[path] = plat::RegularFileSize(path);
}

CGameTraces::Contents CGameTraces::Read(const std::string& path) {
    std::string bytes;
    if (plat::ReadSmallFile(path, kMaxKeptFile, bytes)) return bytes;
    return std::nullopt;
}

void CGameTraces::PutBack(const std::string& path, const Contents& before) {
    const Contents now = Read(path);
    if (now == before) return;
    if (!before)
        plat::RemoveFile(path);
    else
        plat::SaveFileAtomically(path, *before);
}

void CGameTraces::Restore(bool withPlayLog, bool withOtherPlayLogs) {
    // The news logs are held open between appends: closed first, so the
    // next append opens the file as it is put back.
    plat::CloseHeldAppends();
    for (const auto& [path, size] : LogSizes_) {
        const std::int64_t now = plat::RegularFileSize(path);
        if (now == size) continue;
        if (size < 0) {
            plat::RemoveFile(path);
        } else if (now > size) {
            std::error_code error;
            // The name as the folder spells it, as the appends found it.
            std::filesystem::resize_file(plat::ResolvePath(path), static_cast<std::uintmax_t>(size), error);
        }
    }
    for (const auto& [path, before] : Whole_) PutBack(path, before);
    if (withPlayLog)
        for (const auto& [path, before] : PlayLog_) PutBack(path, before);
    if (withOtherPlayLogs)
        for (const auto& [path, before] : OtherPlayLogs_) PutBack(path, before);
    if (Book_ && Book_ == g_RecordBook.get()) Book_->Record() = *BookBefore_;
    g_League.LastNewsDay = NewsDays_[0];
    g_League.LastInjuryNewsDay = NewsDays_[1];
    g_League.LastTransactionDay = NewsDays_[2];
}
