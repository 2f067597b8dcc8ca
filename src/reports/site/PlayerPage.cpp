// The page of one player on the league web site: profile, contract and
// ratings.
#include "records/League.h"
#include "records/MoneyText.h"
#include "records/NameTables.h"
#include "records/NameText.h"
#include "records/Player.h"
#include "records/TextHelpers.h"
#include "reports/ReportFile.h"
#include "reports/site/PlayerPageSections.h"
#include "reports/site/SiteWriters.h"

namespace {

// Rating and talent arrays: [AVG or H, 2B, 3B, HR, SO or K, BB].
constexpr int kAverage = 0, kDoubles = 1, kHomers = 3, kStrikeouts = 4, kWalks = 5;

// 0 gives "Minimal", 1 gives "Average", and any other value gives the word passed in.
const char* AttitudeWord(int value, const char* highest) {
    return value == 0 ? "Minimal" : value == 1 ? "Average" : highest;
}

// The final year is YearsLeft + Year - 1; for example, 3 years left in 2010 reads "through 2012".
// The extension part appears only when its salary is non-zero.
std::string ContractLine(const CPlayer& p) {
    std::string line = "6  CONTRACT : " + DollarText(p.Salary()) + " through " +
                       Count(p.YearsLeft() + g_League.Year - 1);
    if (p.ExtensionSalary() != 0)
        line += " (Extention : " + DollarText(p.ExtensionSalary()) + ", " + Count(p.ExtensionYears()) + " years.)";
    return line;
}

// The role line is written only for a non-zero role, and the contract line only for a major
// contract.
void WriteProfile(CReportText& page, const CPlayer& p) {
    page.Line("6  NAME     : " + ReadNameField(p.FirstName) + " " + ReadNameField(p.LastName));
    page.Line("6  BIRTHDAY : " + Count(p.BirthMonth) + "/" + Count(p.BirthDay) + "/" + Count(p.BirthYear));
    page.Line("6  AGE      : " + Count(p.Age));
    page.Line("6  POSITION : " + GetPositionName(p.Position));
    if (p.PitcherRole != 0) page.Line("6  ROLE     : " + GetPitcherRoleName(p.PitcherRole));
    page.Line("6  BATS     : " + GetHandName(static_cast<char>(p.Bats)));
    page.Line("6  THROWS   : " + GetHandName(static_cast<char>(p.Throws)));
    if (p.HasMajorContract()) page.Line(ContractLine(p));
    page.Line(std::string("6  DESIRE TO PLAY FOR WINNER:") + AttitudeWord(p.DesireToWin, "Strong"));
    page.Line(std::string("6  LOYALTY: ") + AttitudeWord(p.Loyalty, "Loyal"));
}

void WriteSectionHead(CReportText& page, const char* title) {
    page.Rule();
    page.Line(title);
    page.Line();
}

// Positions run from pitcher to right field. A zero range means no rating there, so that line is
// left out; zero arm ratings are left out the same way.
void WriteDefence(CReportText& page, const CPlayer& p) {
    WriteSectionHead(page, "6  DEFENSIVE RATINGS :");
    for (int position = POS_PITCHER; position <= POS_RIGHT_FIELD; ++position) {
        if (p.FieldingRange[position] == 0) continue;
        page.Line(PadRight("3  Range at " + GetPositionName(position) + " : ", 25) +
                  GetLetterGrade(p.FieldingRange[position]) + "  (Fielding Pct. : " +
                  FormatDecimal(p.FieldingPct[position], 3) + ")");
    }
    if (p.OutfieldArm != 0) page.Line("3  Outfield Arm : " + GetLetterGrade(p.OutfieldArm));
    if (p.CatcherArm != 0) page.Line("3  Catcher Arm  : " + GetLetterGrade(p.CatcherArm));
}

// Label starts the line; Index selects the entry in each rating and talent array.
struct SComponent {
    const char* Label;
    int Index;
};

// Label, overall rating, the two sides and the talent word.
void WriteComponents(CReportText& page, const SComponent (&components)[5], const std::uint8_t* overall,
                     const std::uint8_t* vsRight, const std::uint8_t* vsLeft, const std::uint8_t* talent,
                     const char* right, const char* left) {
    // Each line shows the overall rating, the two split ratings and the talent word, all read at
    // the same index. Every array passed must cover every index used.
    for (const SComponent& c : components)
        page.Line(c.Label + Count(overall[c.Index]) + "  (VS. " + right + " : " + Count(vsRight[c.Index]) + ", VS. " +
                  left + " : " + Count(vsLeft[c.Index]) + ", Talent " + GetFiveStepWord(talent[c.Index]) + ")");
}

void WritePitching(CReportText& page, const CPlayer& p) {
    WriteSectionHead(page, "6  PITCHING RATINGS :");
    page.Line("3  Duration as Starter  : " + GetLetterGrade(p.DurationAsStarter));
    page.Line("3  Duration as Reliever : " + GetLetterGrade(p.DurationAsReliever));
    page.Line("3  Holding Runners      : " + GetLetterGrade(p.HoldingRunners));
    page.Line("3  Groundball Pct.      : " + Count(p.GroundballPct));
    page.Line();
    page.Line("3  Avoiding Runs        : " + Count(p.EraRating));
    // Walks are listed before strikeouts, although kWalks is the higher index.
    static constexpr SComponent kComponents[5] = {
        {"3  Avoiding Hits        : ", kAverage},   {"3  Avoiding Doubles     : ", kDoubles},
        {"3  Avoiding Homeruns    : ", kHomers},    {"3  Avoiding BB's        : ", kWalks},
        {"3  Getting Strikeouts   : ", kStrikeouts},
    };
    WriteComponents(page, kComponents, p.PitchingRatings, p.PitchingRatingsVsRight, p.PitchingRatingsVsLeft,
                    p.TruePitchingTalent, "RHB", "LHB");
}

void WriteOffence(CReportText& page, const CPlayer& p) {
    WriteSectionHead(page, "6  OFFENSIVE RATINGS :");
    page.Line("3  Speed            : " + GetLetterGrade(p.Speed));
    page.Line("3  Stealing Ability : " + GetLetterGrade(p.StealingAbility));
    page.Line("3  Sacrifice Bunt   : " + GetLetterGrade(p.SacrificeBunt));
    page.Line("3  Bunt for Hit     : " + GetLetterGrade(p.BuntForHit));
    page.Line();
    static constexpr SComponent kComponents[5] = {
        {"3  Getting Hits         : ", kAverage},   {"3  Hitting Doubles      : ", kDoubles},
        {"3  Hitting Homeruns     : ", kHomers},    {"3  Getting BB's         : ", kWalks},
        {"3  Avoiding Strikeouts  : ", kStrikeouts},
    };
    WriteComponents(page, kComponents, p.BattingRatings, p.BattingRatingsVsRight, p.BattingRatingsVsLeft,
                    p.TrueBattingTalent, "RHP", "LHP");
}

} // namespace

// Every player gets the profile and defence; the ratings, season and career sections depend on
// IsPitcher.
bool WritePlayerPage(const CPlayer& player) {
    CReportText page;
    WriteProfile(page, player);
    WriteDefence(page, player);
    if (player.IsPitcher) {
        WritePitching(page, player);
        WritePitchingSeasonSection(page, player);
        WritePitchingCareerSection(page, player);
    } else {
        WriteOffence(page, player);
        WriteBattingSeasonSection(page, player);
        WriteBattingCareerSection(page, player);
    }
    return page.Save();
}
