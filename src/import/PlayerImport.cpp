#include "import/PlayerImport.h"

#include <algorithm>
#include <cctype>

#include "import/BattingImport.h"
#include "import/DatabaseRows.h"
#include "import/FieldingImport.h"
#include "import/ImportLists.h"
#include "import/ImportView.h"
#include "import/ImportedHistory.h"
#include "import/OtherRatings.h"
#include "import/PitchingImport.h"
#include "players/PlayerGeneration.h"
#include "records/CountFields.h"
#include "records/GlobalPools.h"
#include "records/League.h"
#include "records/LeagueCommit.h"
#include "records/Player.h"
#include "records/PlayerFiles.h"
#include "records/PlayerRatings.h"
#include "records/Random.h"
#include "records/Team.h"
#include "records/TextHelpers.h"
#include "season/SeasonReset.h"
#include "season/Standings.h"
#include "teams/Contracts.h"

namespace {

constexpr double kNoFieldingRecord = 0.93;
constexpr int kEarliestBirthYear = 1800;  // a birth year at or before it is none
constexpr int kTypicalDebutAge = 23;

// "SMITH" and "smith" both become "Smith".
std::string NameCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void SetMissingFielding(CPlayer& p) {
    for (int position = 1; position <= 9; ++position)
        if (p.FieldingPct[position] == 0.0) p.FieldingPct[position] = kNoFieldingRecord;
}

// Appends the player as the league's next id; false (nothing added) when
// the player file holds no more.
bool Register(CPlayer* p) {
    const int id = g_Players.GetSize() + 1;
    if (id > kMaxPlayerRecords) return false;
    p->PlayerId = static_cast<std::int16_t>(id);
    g_Players.Add(p);
    return true;
}

void PlaceOnTeam(int teamNumber, int playerId) {
    if (teamNumber <= 0 || teamNumber > g_League.ValidTeamCount()) return;
    CTeam team;
    team.Load(teamNumber);
    team.AddPlayer(playerId);
    team.Save(teamNumber);
}

std::string ShortName(const CPlayer& p) {
    const std::string first = ReadFixedBuffer(p.FirstName);
    return std::string(first.empty() ? "" : first.substr(0, 1)) + "." + ReadFixedBuffer(p.LastName);
}

DatabaseProgress ProgressOn(IImportView& view) {
    return [&view](const std::string& file, double percent) { view.ShowProgress(file, percent); };
}

// The folder typed into a prompt; nothing (after a notice where the user
// should know why) when the import is to end.
std::optional<std::string> AskDatabaseFolder(IImportView& view, const std::string& first) {
    const std::optional<std::string> typed = view.AskText(first, "Example : C:\\STATS");
    if (!typed || typed->empty()) return std::nullopt;
    const std::string folder = DatabaseFolderOf(*typed);
    if (!CanOpenDatabase(folder)) {
        view.ShowNotice("Could not open database !", "");
        return std::nullopt;
    }
    return folder;
}

bool Loaded(IImportView& view, const SDatabaseError& error) {
    if (!error.Failed()) return true;
    view.ShowNotice(error.First, error.Second);
    return false;
}

// The player of an import-list entry of the season or rookie import, built
// and converted; null when the database has no master row for him. left:
// the entries still to do, this one included.
CPlayer* ConvertListedPlayer(const SImportId& entry, std::size_t left, int year, const SDatabaseRows& rows,
                             bool rookie, COutfieldRotation& outfield, IImportView& view) {
    const SCsvRow* master = rows.FindMaster(entry.Id, false);
    if (!master) return nullptr;
    auto* p = new CPlayer;
    BuildPlayerFromMaster(*master, year, false, *p);
    view.ShowWaitBox(ShortName(*p) + " (" + std::to_string(left) + " left)");
    const std::string id = ImportIdKey(entry.Id);
    if (rookie)
        ImportRookieFielding(id, *p, rows);
    else
        ImportFielding(year, id, *p, rows);
    ImportBattingWithTalent(year, id, *p, rows);
    ImportPitchingWithTalent(year, id, *p, rows);
    RateImportedStatistics(*p);
    RateImportedPlayer(*p, true, outfield);
    view.PumpMessage();
    ComputeDisplayRatings(*p);
    ComputePlayerValues(*p);
    return p;
}

} // namespace

std::string DatabaseFolderOf(const std::string& typed) {
    std::string folder = typed;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void BuildPlayerFromMaster(const SCsvRow& row, int y, bool oneImport, CPlayer& p) {
    p.IsFreeAgent = 1;
    CopyToFixedBuffer(NameCase(row.Field(1)), p.LastName);
    CopyToFixedBuffer(NameCase(row.Field(2)), p.FirstName);
    const std::string bats = ToUpperText(row.Field(3));
    p.Bats = static_cast<std::uint8_t>(bats.empty() ? 'R' : bats == "B" ? 'S' : bats[0]);
    const std::string throws = ToUpperText(row.Field(4));
    p.Throws = static_cast<std::uint8_t>(throws.empty() ? 'R' : throws[0]);
    StoreCount(p.BirthMonth, row.Number(5));
    StoreCount(p.BirthDay, row.Number(6));
    StoreCount(p.BirthYear, row.Number(7));
    if (p.BirthYear > kEarliestBirthYear) {
        StoreCount(p.Age, y - p.BirthYear);
    } else {
        // The database leaves the birth year of some early players empty: he
        // is taken to have come up at the typical age, in his first season
        // (the import year when that is not known either), not to be 0.
        const int firstSeason = row.Number(8);
        const int debut = firstSeason > kEarliestBirthYear && firstSeason <= y ? firstSeason : y;
        StoreCount(p.Age, y - debut + kTypicalDebutAge);
    }
    if (oneImport) StoreCount(p.BirthYear, g_League.Year - p.Age);
    if (p.BirthMonth > g_League.Month || (p.BirthMonth == g_League.Month && p.BirthDay > g_League.Day)) --p.Age;
}

void SetImportedContract(CPlayer& p) {
    g_League.InFreeAgency = 1;
    g_League.FreeAgentRound = 1;
    DrawPersonality(p);
    p.Contract = ComputeSalaryDemand(p, 0);
    p.Salary() += RoundToTenThousand(p.Salary() * 0.15);
    if (p.YearsOfService < 5 && p.Value < 290) {
        p.Salary() = kMinimumSalary;
        p.YearsLeft() = 1;
    }
    if (p.Value > 400 && RandomInt(4) == 1) p.Contract = ComputeAskingContract(p, 0);
    p.YearsLeft() = RandomInt(4);
    if (RandomInt(3) == 1) p.YearsLeft() = 1;
}

void CutHistoryAtYear(CPlayer& p, int year) {
    const auto cut = [year](auto& slots) {
        bool clearing = false;
        for (auto& slot : slots) {
            clearing = clearing || slot.Year == year;
            if (clearing) slot = std::remove_reference_t<decltype(slot)>{};
        }
    };
    cut(p.BattingHistory);
    cut(p.PitchingHistory);
}

int ImportHistoricalPlayer(IImportView& view) {
    if (g_League.PlayerImportFolder.empty() || !CanOpenDatabase(g_League.PlayerImportFolder)) {
        g_League.PlayerImportFolder.clear();
        const std::optional<std::string> folder = AskDatabaseFolder(view, "Enter path of database :");
        if (!folder) return 0;
        g_League.PlayerImportFolder = *folder;
    }
    const std::optional<std::string> typedId = view.AskText("Enter Player ID :", "");
    if (!typedId) return 0;
    const std::string id = ToUpperText(*typedId);
    const std::optional<std::string> typedYear = view.AskText("Enter import year :", "Example: 1962");
    if (!typedYear) return 0;
    const int year = ReadTypedNumber(*typedYear);
    if (year < 1 || year > 9999) {
        view.ShowNotice("Invalid Year !", "");
        return 0;
    }
    view.ShowWaitBox("LOADING DATABASE");
    SDatabaseRows rows;
    if (!Loaded(view, LoadDatabaseRows(g_League.PlayerImportFolder, year, rows, ProgressOn(view)))) return 0;
    view.ShowWaitBox("SCANNING FOR ID");
    const SCsvRow* master = id.empty() ? nullptr : rows.FindMaster(id, true);
    if (!master) {
        view.ShowNotice("ID not found !", "");
        return 0;
    }
    if (!Loaded(view, CheckPlayerSeason(year, id, rows))) return 0;
    auto* p = new CPlayer;
    BuildPlayerFromMaster(*master, year, true, *p);
    view.ShowWaitBox(ReadFixedBuffer(p->FirstName) + " " + ReadFixedBuffer(p->LastName));
    COutfieldRotation unused;
    ImportFielding(year, id, *p, rows);
    ImportBatting(year, id, *p, rows);
    ImportPitching(year, id, *p, rows);
    RateImportedStatistics(*p);
    RateImportedPlayer(*p, false, unused);
    ComputeDisplayRatings(*p);
    ComputeFiveStepRatings(*p);
    ComputePlayerValues(*p);
    const std::uint8_t period = g_League.InFreeAgency;
    SetImportedContract(*p);
    g_League.InFreeAgency = period;
    p->HasMajorContract() = 1;
    SetMissingFielding(*p);
    if (!Register(p)) {
        delete p;
        view.ShowNotice("The league holds no more players.", "");
        return 0;
    }
    // The record with the count, as one step: a count alone would name a
    // record not written, a record alone would lie beyond the count.
    const int playerId = p->PlayerId;
    CLeagueStep step(StepPlayers::AsRecords);
    if (p->Save(playerId)) SavePlayerCount(playerId);
    // A refused step reads the league back: the player is not in it.
    return step.Commit() ? playerId : 0;
}

int ImportHistoricalSeason(int year, IImportView& view) {
    if (year > kLastImportYear || year < kFirstImportYear) return 0;
    if (g_League.DatabaseFolder.empty()) return 0;
    const std::string folder = DatabaseFolderOf(g_League.DatabaseFolder);
    if (!CanOpenDatabase(folder)) {
        view.ShowNotice("Could not open database !", "");
        return 0;
    }
    view.ShowWaitBox("LOADING DATABASE");
    SDatabaseRows rows;
    if (!Loaded(view, LoadDatabaseRows(folder, year, rows, ProgressOn(view)))) return 0;
    // Nobody of the year: the league is left as it is, not made a replay league of no one.
    if (!Loaded(view, CheckSeasonPlayers(year, rows))) return 0;
    return ImportHistoricalSeason(year, rows, view);
}

int ImportHistoricalSeason(int year, const SDatabaseRows& rows, IImportView& view) {
    COutfieldRotation outfield;
    if (year > kLastImportYear || year < kFirstImportYear) return 0;
    view.ShowWaitBox("LOADING IDs");
    const std::vector<SImportId> ids = BuildSeasonImportIds(year, rows, LoadImportTeams(g_League));
    int added = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const SImportId& entry = ids[i];
        CPlayer* p = ConvertListedPlayer(entry, ids.size() - i, year, rows, false, outfield, view);
        if (!p) continue;
        CutHistoryAtYear(*p, year);
        StoreCount(p->YearsOfService,
                   p->IsPitcher ? CountUsedSlots(p->PitchingHistory) : CountUsedSlots(p->BattingHistory));
        SetMissingFielding(*p);
        SetImportedContract(*p);
        g_League.InFreeAgency = 0;
        if (!Register(p)) {
            delete p;
            break;
        }
        if (p->Save(p->PlayerId)) SavePlayerCount(p->PlayerId);
        PlaceOnTeam(entry.TeamNumber, p->PlayerId);
        ++added;
    }
    ComputeBattingTotals(g_League);
    g_League.ReplayMode = 1;
    g_League.InitTeamFinances();
    ResetSeason(g_League, false, true);
    return added;
}

bool ImportHistoricalRookies(IImportView& view) {
    const int year = g_League.Year;
    COutfieldRotation outfield;
    if (year >= kLastImportYear) return false;
    const bool assign = view.AskYesNo("Assign players to original teams ?", "(Draft them otherwise)");
    const std::optional<std::string> folder = AskDatabaseFolder(view, "Enter path of database:");
    // Ended before the database was read: the draft stays as the change of
    // year opened it, for the rookies its caller makes instead.
    if (!folder) return false;
    view.ShowWaitBox("LOADING DATABASE");
    SDatabaseRows rows;
    if (!Loaded(view, LoadRookieDatabaseRows(*folder, year, rows, ProgressOn(view)))) return false;
    view.ShowWaitBox("LOADING IDs");
    const std::vector<SImportId> ids = BuildRookieImportIds(year, rows, LoadImportTeams(g_League));
    // A database refused, or without a rookie of the year, ends the import
    // as an unread one does: the caller makes the year's rookies for the
    // draft as the change of year opened it.
    if (!Loaded(view, CheckRookiePlayers(year, ids))) return false;
    g_League.InDraft = assign ? 0 : 1;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const SImportId& entry = ids[i];
        CPlayer* p = ConvertListedPlayer(entry, ids.size() - i, year, rows, true, outfield, view);
        if (!p) continue;
        p->HasMajorContract() = 0;
        SetMissingFielding(*p);
        std::fill(std::begin(p->BattingHistory), std::end(p->BattingHistory), BattingHistorySlot{});
        std::fill(std::begin(p->PitchingHistory), std::end(p->PitchingHistory), PitchingHistorySlot{});
        if (!Register(p)) {
            delete p;
            break;
        }
        if (p->Save(p->PlayerId)) SavePlayerCount(p->PlayerId);
        p->YearsOfService = 0;
        p->IsRegular = 1;
        if (assign) PlaceOnTeam(entry.TeamNumber, p->PlayerId);
    }
    return true;
}
