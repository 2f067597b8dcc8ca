#pragma once
// Runs an engine routine over the draws it could take, so that the import
// of a game played elsewhere learns what the engine's own code gives from
// the league's records (season/gameimport/ImportedOutcomes.h), never from a
// copy of its rules. The routine draws through RandomInt as always; a draw
// source (platform/Random.h) picks each draw while it runs.
#include <cstddef>
#include <functional>
#include <vector>

// The results of the RandomInt draws of one run, in order.
using DrawPath = std::vector<int>;

// Runs `run` once for every sequence of RandomInt results the routine can
// draw, each RandomInt(n) taking 1 to n in turn, the first draws fixed to
// `prefix`; `seen` gets the results of each run. False (the walk cut short)
// when it would take more than mostRuns runs.
bool ForEveryDraw(const DrawPath& prefix, const std::function<void()>& run,
                  const std::function<void(const DrawPath&)>& seen, std::size_t mostRuns);

// Runs `run` with each RandomInt(n) at its lowest (1) or its highest (n),
// chosen by n: every choice over the n the routine draws with (all lowest,
// all highest and every mix by n), at most mostRuns runs. A routine whose
// every step moves a count by a draw's range reaches the ends of each
// count's range in these runs.
void ForEveryExtremeDraw(const std::function<void()>& run, std::size_t mostRuns);
