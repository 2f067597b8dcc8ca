#pragma once
// Small historical databases written by the tests, in the four files' column
// layout: master (ID, last, first, bats, throws, birth month, day, year,
// first season), batting (row, ID, year, team, league, G, AB, R, H, TB, 2B,
// 3B, HR, RBI, SH, SF, SB, CS, BB, IBB, HBP, K, position), pitching (row,
// ID, year, team, league, W, L, G, GS, CG, SHO, SV, IP, H, ER, HR, BB, K)
// and fielding (row, ID, position, year, team, league, G, PO, A, E, DP).
#include <string>
#include <vector>

#include "import/DatabaseRows.h"
#include "support/TempFolder.h"

struct SDatabaseFixture {
    std::vector<std::string> Master{"id,last,first,bats,throws,month,day,year,debut"};
    std::vector<std::string> Batting{"row,id,year,team,lg,g,ab,r,h,tb,2b,3b,hr,rbi,sh,sf,sb,cs,bb,ibb,hbp,so,pos"};
    std::vector<std::string> Pitching{"row,id,year,team,lg,w,l,g,gs,cg,sho,sv,ip,h,er,hr,bb,so"};
    std::vector<std::string> Fielding{"row,id,pos,year,team,lg,g,po,a,e,dp"};
    std::string LineEnd = "\n";

    static std::string Join(const std::vector<std::string>& lines, const std::string& end) {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        return text;
    }
    void WriteTo(const std::string& folder) const {
        WriteWholeFile(folder + "/" + kMasterFile, Join(Master, LineEnd));
        WriteWholeFile(folder + "/" + kBattingFile, Join(Batting, LineEnd));
        WriteWholeFile(folder + "/" + kPitchingFile, Join(Pitching, LineEnd));
        WriteWholeFile(folder + "/" + kFieldingFile, Join(Fielding, LineEnd));
    }
};

// A batting row: the counting columns in file order from G (5) to K (21).
inline std::string BattingRow(const std::string& id, int year, const std::string& team, const std::string& league,
                              const std::vector<int>& counts, const std::string& position) {
    std::string row = "0," + id + "," + std::to_string(year) + "," + team + "," + league;
    for (int i = 0; i < 17; ++i) row += "," + (i < static_cast<int>(counts.size()) ? std::to_string(counts[i]) : "0");
    return row + "," + position;
}

// A pitching row: W, L, G, GS, CG, SHO, SV, then the innings text, then H,
// ER, HR, BB, K.
inline std::string PitchingRow(const std::string& id, int year, const std::string& team, const std::string& league,
                               const std::vector<int>& before, const std::string& innings,
                               const std::vector<int>& after) {
    std::string row = "0," + id + "," + std::to_string(year) + "," + team + "," + league;
    for (int i = 0; i < 7; ++i) row += "," + (i < static_cast<int>(before.size()) ? std::to_string(before[i]) : "0");
    row += "," + innings;
    for (int i = 0; i < 5; ++i) row += "," + (i < static_cast<int>(after.size()) ? std::to_string(after[i]) : "0");
    return row;
}

inline std::string FieldingRow(const std::string& id, const std::string& position, int year, int games, int putouts,
                               int assists, int errors) {
    return "0," + id + "," + position + "," + std::to_string(year) + ",NY,A," + std::to_string(games) + "," +
           std::to_string(putouts) + "," + std::to_string(assists) + "," + std::to_string(errors) + ",0";
}

// A club's season: batters at every position (two catchers, the rest once
// or twice) and pitchers, five of them starters, each with plausible lines;
// IDs are the prefix and a number.
inline void AddClubSeason(SDatabaseFixture& db, const std::string& prefix, int year, const std::string& team,
                          const std::string& league, int batters = 14, int pitchers = 11) {
    static const char* const kLetters[] = {"C", "1", "2", "3", "S", "L", "O", "R", "C", "1", "2", "3", "S", "O"};
    static const char* const kCodes[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "1B", "2B", "3B", "SS", "OF"};
    for (int i = 0; i < batters; ++i) {
        const std::string id = prefix + "b" + std::to_string(i);
        db.Master.push_back(id + "," + prefix + "Bat" + std::to_string(i) + ",Al,R,R,6,15," +
                            std::to_string(year - 22 - i % 10) + "," + std::to_string(year - 3));
        const int atBats = i < 9 ? 450 + 10 * i : 120 + 5 * i;
        const int hits = atBats * (240 + 5 * (i % 9)) / 1000;
        db.Batting.push_back(BattingRow(id, year, team, league,
                                        {i < 9 ? 140 : 60, atBats, hits / 2, hits, hits + hits / 3, hits / 5, 2, hits / 10,
                                         hits / 2, 3, 4, i % 4 * 4, 3, atBats / 11, 4, 3, atBats / 7},
                                        kLetters[i % 14]));
        db.Fielding.push_back(FieldingRow(id, kCodes[i % 14], year, i < 9 ? 140 : 60, 200, 150, 10));
        db.Fielding.back().replace(db.Fielding.back().find(",NY,A,"), 6, "," + team + "," + league + ",");
    }
    for (int i = 0; i < pitchers; ++i) {
        const std::string id = prefix + "p" + std::to_string(i);
        db.Master.push_back(id + "," + prefix + "Arm" + std::to_string(i) + ",Bo,L,L,6,15," +
                            std::to_string(year - 24 - i % 8) + "," + std::to_string(year - 4));
        const bool starter = i < 5;
        const int games = starter ? 33 : 50;
        const int innings = starter ? 210 - 5 * i : 70 + i;
        db.Batting.push_back(BattingRow(id, year, team, league, {games, starter ? 70 : 10, 3, 10, 12, 2}, "P"));
        db.Pitching.push_back(PitchingRow(id, year, team, league,
                                          {starter ? 12 : 4, starter ? 10 : 4, games, starter ? 33 : 0, starter ? 5 : 0,
                                           starter ? 1 : 0, i == 10 ? 25 : 2},
                                          std::to_string(innings) + ".33",
                                          {innings, innings * 4 / 10, innings / 10, innings / 3, innings * 6 / 10}));
        db.Fielding.push_back(FieldingRow(id, "P", year, games, 10, 30, 1));
        db.Fielding.back().replace(db.Fielding.back().find(",NY,A,"), 6, "," + team + "," + league + ",");
    }
}
