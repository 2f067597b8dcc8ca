#pragma once
// The program's one source of random numbers: 15-bit draws (0 to 32767).
// Tests can seed it or script the next draws.
#include <cstdint>
#include <vector>

namespace plat {

constexpr int kRandomMax = 32767;

// Next draw, 0 to 32767: from the installed draw source, else a scripted
// value when one is queued, else generated. range is the n of the
// RandomInt(n) the draw serves (0 for a plain draw): only a source reads it.
int NextRandom15(int range = 0);
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();
// Queues draws that NextRandom15 returns first, in order (each clamped to 0..32767).
void ScriptRandomDraws(const std::vector<int>& draws);
void ClearScriptedDraws();
std::size_t ScriptedDrawsLeft();
// Number of draws made since start (for tests that check nothing was drawn).
std::uint64_t RandomDrawCount();

// Where draws come from while one is installed: code that must know what
// the engine's own routines give for chosen draws (the import of a game
// played elsewhere) runs them with a source that picks each draw.
class IDrawSource {
public:
    virtual ~IDrawSource() = default;
    // A draw 0..32767 for a RandomInt(range) (range 0: a plain draw).
    virtual int Draw(int range) = 0;
};
// Installs a source for its lifetime (the one before it comes back after).
class ScopedDrawSource {
public:
    explicit ScopedDrawSource(IDrawSource& source);
    ~ScopedDrawSource();
    ScopedDrawSource(const ScopedDrawSource&) = delete;
    ScopedDrawSource& operator=(const ScopedDrawSource&) = delete;

private:
    IDrawSource* before_;
};

} // namespace plat
