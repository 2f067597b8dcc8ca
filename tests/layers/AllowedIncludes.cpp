// The upward includes the project allows, each with its reason. Keep it
// empty: an entry is a debt, paid by moving the code to the right layer.
#include "LayerCheck.h"

const std::vector<SAllowedInclude>& AllowedUpwardIncludes() {
    static const std::vector<SAllowedInclude> allowed = {
    };
    return allowed;
}
