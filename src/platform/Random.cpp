#include "platform/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace plat {

namespace {
// std::mt19937 with 32-bit words instead of the 64-bit uint_fast32_t: the
// same sequence from half the state, generated faster.
using Mt19937x32 = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                                0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

Mt19937x32& Engine() {
    static Mt19937x32 engine(12345u);
    return engine;
}
std::deque<int>& Script() {
    static std::deque<int> script;
    return script;
}
std::uint64_t g_drawCount = 0;
// The size of Script(): a draw with nothing queued (every draw outside
// tests) looks at no queue.
std::size_t g_scriptedDraws = 0;

// Out of line: no draw outside tests takes this way.
[[gnu::cold, gnu::noinline]] int NextScriptedDraw() {
    auto& script = Script();
    const int v = script.front();
    script.pop_front();
    g_scriptedDraws = script.size();
    return v < 0 ? 0 : (v > kRandomMax ? kRandomMax : v);
}
} // namespace

int NextRandom15() {
    ++g_drawCount;
    if (g_scriptedDraws != 0) return NextScriptedDraw();
    return static_cast<int>(Engine()() >> 17);  // top 15 bits
}

void SeedRandom(std::uint32_t seed) { Engine().seed(seed); }

void SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void ScriptRandomDraws(const std::vector<int>& draws) {
    auto& script = Script();
    script.insert(script.end(), draws.begin(), draws.end());
    g_scriptedDraws = script.size();
}

void ClearScriptedDraws() {
    Script().clear();
    g_scriptedDraws = 0;
}
std::size_t ScriptedDrawsLeft() { return Script().size(); }
std::uint64_t RandomDrawCount() { return g_drawCount; }

} // namespace plat
