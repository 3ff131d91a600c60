// Suggestions for a name that was mistyped.
#include "suggest.h"

#include <algorithm>

namespace vexlan::tool {

std::size_t editDistance(std::string_view a, std::string_view b) {
    // The edits that turn the first i characters of `a` into the first j of
    // `b`, row by row; the two rows before are kept for swaps.
    std::vector<std::size_t> before(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

std::optional<std::size_t> nearestName(std::string_view text, const std::vector<std::string_view>& names,
                                       std::size_t maxEdits) {
    std::optional<std::size_t> nearest;
    std::size_t nearestEdits = maxEdits + 1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Lengths that differ by more than the edits allowed cannot come near.
        const std::size_t lengths = text.size() > names[i].size() ? text.size() - names[i].size()
                                                                  : names[i].size() - text.size();
        if (lengths >= nearestEdits) continue;
        const std::size_t edits = editDistance(text, names[i]);
        if (edits > 0 && edits < nearestEdits) {
            nearest = i;
            nearestEdits = edits;
        }
    }
    return nearest;
}

} // namespace vexlan::tool
