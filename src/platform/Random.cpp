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
IDrawSource* g_source = nullptr;
// Nonzero while a source is installed or draws are queued: one test on the
// way of every ordinary draw.
std::size_t g_redirected = 0;

void UpdateRedirected() { g_redirected = g_scriptedDraws + (g_source != nullptr ? 1 : 0); }

// Out of line: no ordinary draw takes this way.
[[gnu::cold, gnu::noinline]] int NextRedirectedDraw(int range) {
    if (g_source) {
        const int v = g_source->Draw(range);
        return v < 0 ? 0 : (v > kRandomMax ? kRandomMax : v);
    }
    auto& script = Script();
    const int v = script.front();
    script.pop_front();
    g_scriptedDraws = script.size();
    UpdateRedirected();
    return v < 0 ? 0 : (v > kRandomMax ? kRandomMax : v);
}
} // namespace

int NextRandom15(int range) {
    ++g_drawCount;
    if (g_redirected != 0) return NextRedirectedDraw(range);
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
    UpdateRedirected();
}

void ClearScriptedDraws() {
    Script().clear();
    g_scriptedDraws = 0;
    UpdateRedirected();
}
std::size_t ScriptedDrawsLeft() { return Script().size(); }
std::uint64_t RandomDrawCount() { return g_drawCount; }

ScopedDrawSource::ScopedDrawSource(IDrawSource& source) : before_(g_source) {
    g_source = &source;
    UpdateRedirected();
}
ScopedDrawSource::~ScopedDrawSource() {
    g_source = before_;
    UpdateRedirected();
}

} // namespace plat
