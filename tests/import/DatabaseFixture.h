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
