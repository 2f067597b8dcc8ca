#pragma once
// The program's one source of random numbers: 15-bit draws (0 to 32767).
// Tests can seed it or script the next draws.
#include <cstdint>
#include <vector>

namespace plat {

constexpr int kRandomMax = 32767;

// Next draw, 0 to 32767: a scripted value when one is queued, else generated.
int NextRandom15();
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();
// Queues draws that NextRandom15 returns first, in order (each clamped to 0..32767).
void ScriptRandomDraws(const std::vector<int>& draws);
void ClearScriptedDraws();
std::size_t ScriptedDrawsLeft();
// Number of draws made since start (for tests that check nothing was drawn).
std::uint64_t RandomDrawCount();

} // namespace plat
