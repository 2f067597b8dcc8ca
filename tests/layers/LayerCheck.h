#pragma once
// The check of the layer order on a source tree: every #include of a file
// under src/ names a file of its own layer or of a layer below it.
#include <filesystem>
#include <string>
#include <vector>

// An include that is allowed to point upward, and why.
struct SAllowedInclude {
    std::string From;      // the including file, relative to src/
    std::string Included;  // as written in the #include
    std::string Reason;
};

struct SLayerViolation {
    std::string From;
    std::string Included;
    std::string Message;
};

// The layers, lowest first: the engine layers as given (platform is its
// core), then the platform back ends, display, every screens/ folder, the
// shell and main.cpp.
class CLayerOrder {
public:
    explicit CLayerOrder(std::vector<std::string> engineLayers);
    // The rank of a file (path relative to src/), or -1 when its folder has no layer.
    int RankOf(const std::string& path) const;
    std::string NameOf(int rank) const;

private:
    std::vector<std::string> layers_;
};

// Every upward include of the tree under srcRoot that the allowed list does
// not name, and every file in a folder without a layer.
std::vector<SLayerViolation> CheckLayers(const std::filesystem::path& srcRoot, const CLayerOrder& order,
                                         const std::vector<SAllowedInclude>& allowed);

// The one list of upward includes the project allows (AllowedIncludes.cpp).
const std::vector<SAllowedInclude>& AllowedUpwardIncludes();
