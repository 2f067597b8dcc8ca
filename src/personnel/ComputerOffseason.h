#pragma once
// The whole off-season after the change of year for a league the computer
// manages, without a screen: every open phase in the order the main screen
// offers them (coach hiring, the free-agent period, the amateur draft,
// spring training), each run to its end as its screen's "finish" command
// runs it. A phase that is not open is skipped. The players and the league
// are saved at the end.
class CPeriodView;

void RunComputerOffseason(CPeriodView& view);
