#pragma once
// Scripting the 15-bit random source so that RandomInt(n) gives chosen values.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "records/Random.h"

// What RandomInt(n) makes of the raw draw r.
inline int RandomIntOf(int n, int r) { return 1 + RoundToInt(r / 32767.0 * (n - 1)); }

// A raw draw that RandomInt(n) turns into value, or the nearest one it can reach.
inline int RawDrawFor(int n, int value) {
    if (n <= 1) return 0;
    const int guess = static_cast<int>(std::lround((value - 1) * 32767.0 / (n - 1)));
    for (int delta : {0, -1, 1, -2, 2, -3, 3}) {
        const int r = guess + delta;
        if (r >= 0 && r <= 32767 && RandomIntOf(n, r) == value) return r;
    }
    return guess < 0 ? 0 : (guess > 32767 ? 32767 : guess);
}

// Queues RandomInt draws given as (n, value) pairs.
inline void ScriptRandomInts(const std::vector<std::pair<int, int>>& draws) {
    std::vector<int> raw;
    for (const auto& [n, value] : draws) raw.push_back(RawDrawFor(n, value));
    plat::ScriptRandomDraws(raw);
}
inline void ScriptRandomInts(std::initializer_list<std::pair<int, int>> draws) {
    ScriptRandomInts(std::vector<std::pair<int, int>>(draws));
}

// A draw source that answers each RandomInt(n) by its n: with the value
// chosen(n) names, or, where it names none (0), with a draw of a seeded
// generator of its own. Installed with plat::ScopedDrawSource.
class CDrawsByRange : public plat::IDrawSource {
public:
    explicit CDrawsByRange(std::function<int(int)> chosen, unsigned seed = 1)
        : chosen_(std::move(chosen)), generator_(seed) {}
    int Draw(int n) override {
        const int value = n > 1 ? chosen_(n) : 0;
        if (value > 0) return RawDrawFor(n, value);
        return static_cast<int>(generator_() % (plat::kRandomMax + 1));
    }

private:
    std::function<int(int)> chosen_;
    std::minstd_rand generator_;
};

// The n of the injury roll of a batter hit by a pitch at the league's
// injury setting (1..5).
inline int HitByPitchInjuryOdds(int setting) { return RoundToInt(2000 / ((setting - 3) / 5.0 + 0.65)); }

// The draws of a batter hurt by the pitch and of the brawl after it: the
// roll at its lowest, every coin up (a long injury, out rather than
// playing hurt), 10 + 6 days and 6 more (22), not for the season; every
// RandomInt(3) 1, the brawl's too.
inline std::function<int(int)> HurtByPitchThenBrawl(int injuryOdds) {
    return [injuryOdds](int n) {
        if (n == injuryOdds) return 1;
        switch (n) {
            case 2: return 1;
            case 3: return 1;
            case 12: return 2;
            case 30: return 6;
            default: return 0;
        }
    };
}
