#pragma once
// The player searches on screen: "Results" of a name search, and the
// "Enter Search Criteria" page with its results. A listed player opens the
// player screen. Opened from League Setup and from the trade screen.
#include <memory>
#include <string>

#include "records/ItemArray.h"
#include "setup/PlayerSearch.h"

class CPlayerList;

// The name search: searches once, on its first draw.
class CPlayerSearchResultsScreen : public CObject {
public:
    explicit CPlayerSearchResultsScreen(std::string searchText);
    ~CPlayerSearchResultsScreen() override;
    CPlayerSearchResultsScreen(const CPlayerSearchResultsScreen&) = delete;
    CPlayerSearchResultsScreen& operator=(const CPlayerSearchResultsScreen&) = delete;

    void Draw();
    // Until Close, Esc or the window closing.
    void Run();

    CScreenButtonArray Buttons;  // owned
    std::string SearchText;
    std::unique_ptr<CPlayerList> List;
    bool Faded = false;
    int Focus = 0;
};

// The search by ratings: the criteria page and the results page.
class CPlayerSearchScreen : public CObject {
public:
    CPlayerSearchScreen();
    ~CPlayerSearchScreen() override;
    CPlayerSearchScreen(const CPlayerSearchScreen&) = delete;
    CPlayerSearchScreen& operator=(const CPlayerSearchScreen&) = delete;

    // Fills the results and the list from the criteria; the number found.
    int FindPlayers();
    void Draw();
    void Run();

    CScreenButtonArray Buttons;  // owned
    int Page = 0;                // 0 criteria, 1 results
    PlayerSearchCriteria Criteria;
    bool Faded = false;
    std::unique_ptr<CPlayerList> List;
    CPlayerArray Results;  // refers to g_Players
    int Focus = 0;

private:
    void DrawCriteria();
    void OnCommand(int command);
};

// The entry sequences; the caller sets g_ScreenCommand to 0 and redraws.
void RunPlayerNameSearch();
void RunPlayerRatingsSearch();
