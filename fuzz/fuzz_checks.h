// What the fuzz targets of option files check with: a failed check stops the
// run as a crash, so libFuzzer keeps the input.
#ifndef VEXLAN_FUZZ_CHECKS_H
#define VEXLAN_FUZZ_CHECKS_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The entries read from one section, in file order.
struct Entries {
    std::vector<std::string> names;
    std::vector<std::string> values;
    bool operator==(const Entries&) const = default;
};

// The number of lines in `bytes` by the line rules: one per line feed, and
// one for a last line without.
inline std::size_t lineCount(std::string_view bytes) {
    const auto lineFeeds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return bytes.empty() || bytes.back() == '\n' ? lineFeeds : lineFeeds + 1;
}

} // namespace fuzz

#endif // VEXLAN_FUZZ_CHECKS_H
