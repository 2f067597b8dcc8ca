// Feeds arbitrary bytes as one of the historical database's four files (the
// first byte picks which; the other three hold a small valid season): the
// load either refuses with a file and line, keeping no rows, or keeps rows
// of the columns their readers need, and every player of the season then
// goes through the whole conversion without harm.
#include <cstdlib>
#include <string>

#include "FuzzMain.h"
#include "import/BattingImport.h"
#include "import/DatabaseRows.h"
#include "import/FieldingImport.h"
#include "import/OtherRatings.h"
#include "import/PitchingImport.h"
#include "platform/Paths.h"
#include "records/League.h"
#include "records/LeaguePaths.h"
#include "records/Player.h"
#include "records/PlayerRatings.h"

namespace {

const char* const kFiles[] = {kMasterFile, kBattingFile, kPitchingFile, kFieldingFile};
const char* const kValid[] = {
    "id,last,first,bats,throws,m,d,y,debut\nace01,Ace,Al,L,L,4,2,1930,1955\nbat01,Bat,Bo,B,R,10,5,1936,1962\n",
    ("r,id,y,t,l,g,ab,r,h,tb,2b,3b,hr,rbi,sh,sf,sb,cs,bb,ibb,hbp,so,pos\n"
     "0,bat01,1961,NY,A,10,40,5,12,15,2,0,1,5,0,0,3,1,4,0,0,6,O\n"
     "0,bat01,1962,NY,A,150,560,90,170,260,30,5,20,90,2,5,12,4,60,5,3,70,/*O\n"
     "0,ace01,1962,NY,A,35,70,3,10,12,2,0,0,2,6,0,0,0,2,0,0,30,P\n"),
    ("r,id,y,t,l,w,l,g,gs,cg,sho,sv,ip,h,er,hr,bb,so\n0,ace01,1961,NY,A,15,10,33,33,10,2,0,240.33,220,80,20,70,160\n"
     "0,ace01,1962,NY,A,18,9,35,34,12,3,1,250.66,210,75,18,65,180\n"),
    "r,id,pos,y,t,l,g,po,a,e,dp\n0,bat01,OF,1962,NY,A,148,300,10,5,1\n0,ace01,P,1962,NY,A,35,10,40,2,3\n"};
const int kColumns[] = {9, 23, 18, 11};

std::string Folder() { return LeaguePath("db"); }

void LoadAndConvert(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const int fuzzed = data[0] % 4;
    plat::CreateFolder(Folder());
    for (int f = 0; f < 4; ++f) {
        const std::string path = plat::Join(Folder(), kFiles[f]);
        if (f == fuzzed)
            fuzzleague::WriteFile(path, 0, data + 1, size - 1);
        else
            fuzzleague::WriteFile(path, 0, reinterpret_cast<const std::uint8_t*>(kValid[f]), std::string(kValid[f]).size());
    }
    g_League.Year = 1962;
    SDatabaseRows rows;
    const SDatabaseError error = LoadDatabaseRows(Folder(), 1962, rows);
    if (error.Failed()) {
        if (!rows.Master.empty() || !rows.Batting.empty() || error.Second.empty()) std::abort();
        return;
    }
    const std::vector<SCsvRow>* lists[] = {&rows.Master, &rows.Batting, &rows.Pitching, &rows.Fielding};
    for (int f = 0; f < 4; ++f)
        for (std::size_t i = (f == 0 ? 1 : 0); i < lists[f]->size(); ++i)
            if (static_cast<int>((*lists[f])[i].Fields.size()) < kColumns[f]) std::abort();
    COutfieldRotation outfield;
    for (std::size_t i = 1; i < rows.Master.size(); ++i) {
        const std::string id = ImportIdKey(rows.Master[i].Field(0));
        CPlayer player;
        ImportFielding(1962, id, player, rows);
        ImportBattingWithTalent(1962, id, player, rows);
        ImportPitchingWithTalent(1962, id, player, rows);
        RateImportedStatistics(player);
        RateImportedPlayer(player, true, outfield);
        ComputeDisplayRatings(player);
        ComputePlayerValues(player);
        if (player.Position < 1 || player.Position > 10) std::abort();
    }
}

} // namespace

VELK_FUZZ_FILE_TARGET("-max_len=4000", LoadAndConvert)
