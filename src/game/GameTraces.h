#pragma once
// What a game writes into the league as it plays, besides its players: the
// league's and its teams' news logs, the feat lists, the story index and
// story files, its play-by-play log and the record book in memory (with the
// league's news day markers). A game whose counts may be dropped keeps them
// from before its set-up, next to its players (CPlayerSnapshot); a dropped
// game puts them back, so the league folder is as it found it.
//
// The news logs and feat lists only grow during a game and are kept by
// size; the story index, today's headlines and the play-by-play logs are
// kept whole, and each story file as it was before a story first writes it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CRecordBook;
struct CRecordBookRecord;
class CTeam;

class CGameTraces {
public:
    // Keeps the league's files and the play-by-play log of gameKey, and
    // starts keeping the story files stories write from now on.
    explicit CGameTraces(int gameKey);
    ~CGameTraces();
    CGameTraces(const CGameTraces&) = delete;
    CGameTraces& operator=(const CGameTraces&) = delete;

    // Keeps the team's logs too (once each).
    void Add(const CTeam& team);
    // Keeps the play-by-play log of another game too (an out-of-town game of
    // a shown one, reset with it), before that game makes it anew.
    void KeepOtherPlayLog(int gameKey);
    // Puts everything kept back; the game's play-by-play log only when
    // withPlayLog (a box score written for the game keeps its log beside it),
    // the other games' only when withOtherPlayLogs (they were reset, not
    // played to their ends). Their logs must be closed by then.
    void Restore(bool withPlayLog, bool withOtherPlayLogs);

    // A story file about to be written (the story store's watcher).
    void KeepStoryFile(const std::string& path);

private:
    // Absent (nullopt) or the whole bytes.
    using Contents = std::optional<std::string>;
    static Contents Read(const std::string& path);
    static bool Exists(const std::string& path);
    void KeepWhole(const std::string& path);
    static void PutBack(const std::string& path, const Contents& before);
    void KeepWholeIn(std::map<std::string, Contents>& kept, const std::string& path);
    void KeepLogSize(const std::string& path);

    std::map<std::string, std::int64_t> LogSizes_;  // -1: absent
    std::map<std::string, Contents> Whole_;
    std::set<std::string> Unkept_;
    std::map<std::string, Contents> PlayLog_;  // this game's, or nothing
    std::map<std::string, Contents> OtherPlayLogs_;
    std::vector<int> Teams_;
    CRecordBook* Book_ = nullptr;
    std::unique_ptr<CRecordBookRecord> BookBefore_;
    std::int32_t NewsDays_[3] = {};
};
