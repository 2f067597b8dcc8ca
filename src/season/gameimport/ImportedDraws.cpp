#include "season/gameimport/ImportedDraws.h"

#include <algorithm>
#include <set>

#include "platform/Random.h"
#include "records/Random.h"

namespace {

// The least 15-bit draw that RandomInt(n) turns into value (its results
// grow with the draw): from the nearest guess, a step or two of the
// engine's own mapping.
int DrawGiving(int value, int n) {
    if (n <= 1) return 0;
    const double guess = (value - 1.5) * plat::kRandomMax / (n - 1.0);
    int draw = std::clamp(static_cast<int>(guess), 0, plat::kRandomMax);
    while (draw > 0 && RandomIntFromDraw(draw - 1, n) >= value) --draw;
    while (draw < plat::kRandomMax && RandomIntFromDraw(draw, n) < value) ++draw;
    return draw;
}

// Answers the draws of one run from a path, extending it with the lowest
// result past its end, and keeps each draw's n.
class CPathDraws : public plat::IDrawSource {
public:
    explicit CPathDraws(DrawPath& path) : path_(path) {}
    int Draw(int range) override {
        const int n = std::max(range, 1);
        if (at_ == path_.size()) path_.push_back(1);
        ranges_.push_back(n);
        return DrawGiving(path_[at_++], n);
    }
    std::size_t Made() const { return at_; }
    const std::vector<int>& Ranges() const { return ranges_; }

private:
    DrawPath& path_;
    std::size_t at_ = 0;
    std::vector<int> ranges_;
};

// Each RandomInt(n) at its lowest, or its highest for the n of highs (every
// n when allHigh); keeps the n drawn with.
class CExtremeDraws : public plat::IDrawSource {
public:
    CExtremeDraws(const std::set<int>& highs, bool allHigh) : highs_(highs), allHigh_(allHigh) {}
    int Draw(int range) override {
        ranges.insert(range);
        return allHigh_ || highs_.contains(range) ? plat::kRandomMax : 0;
    }
    std::set<int> ranges;

private:
    const std::set<int>& highs_;
    bool allHigh_;
};

} // namespace

bool ForEveryDraw(const DrawPath& prefix, const std::function<void()>& run,
                  const std::function<void(const DrawPath&)>& seen, std::size_t mostRuns) {
    DrawPath path = prefix;
    for (std::size_t runs = 0; runs < mostRuns; ++runs) {
        CPathDraws draws(path);
        {
            const plat::ScopedDrawSource source(draws);
            run();
        }
        path.resize(draws.Made());
        seen(path);
        // The next sequence: the last draw past the prefix that has a higher
        // result takes it, the draws after it start anew.
        std::size_t at = path.size();
        while (at > prefix.size() && path[at - 1] >= draws.Ranges()[at - 1]) --at;
        if (at <= prefix.size()) return true;
        ++path[at - 1];
        path.resize(at);
    }
    return false;
}

void ForEveryExtremeDraw(const std::function<void()>& run, std::size_t mostRuns) {
    // The n the routine draws with, from its all-lowest and all-highest
    // runs, and from every mix while the mixes show new ones.
    std::set<int> ranges;
    const std::set<int> none;
    std::size_t runs = 0;
    for (const bool allHigh : {false, true}) {
        CExtremeDraws draws(none, allHigh);
        const plat::ScopedDrawSource source(draws);
        run();
        ++runs;
        ranges.insert(draws.ranges.begin(), draws.ranges.end());
    }
    constexpr std::size_t kMostKinds = 16;
    std::set<std::set<int>> tried;
    for (bool grew = true; grew && runs < mostRuns;) {
        grew = false;
        const std::vector<int> kinds(ranges.begin(), ranges.end());
        const std::size_t bits = std::min(kinds.size(), kMostKinds);
        for (std::size_t mix = 0; mix < (std::size_t{1} << bits) && runs < mostRuns; ++mix) {
            std::set<int> highs;
            for (std::size_t k = 0; k < bits; ++k)
                if (mix & (std::size_t{1} << k)) highs.insert(kinds[k]);
            if (!tried.insert(highs).second) continue;
            CExtremeDraws draws(highs, false);
            const plat::ScopedDrawSource source(draws);
            run();
            ++runs;
            for (const int range : draws.ranges) grew = ranges.insert(range).second || grew;
        }
    }
}
