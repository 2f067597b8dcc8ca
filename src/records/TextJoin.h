#pragma once
// Text built from parts by appending. Lines are built this way rather than
// with "literal" + std::string chains, whose insert at the front trips GCC
// 12's -Wrestrict (a false positive) in optimised builds.
#include <string>

template <class... Parts>
void AppendText(std::string& out, const Parts&... parts) {
    (out.append(parts), ...);
}

template <class... Parts>
std::string JoinText(const Parts&... parts) {
    std::string out;
    AppendText(out, parts...);
    return out;
}
