// Suggestions for a name that was mistyped: the nearest of the names that
// would have been understood.
#ifndef VEXLAN_TOOL_SUGGEST_H
#define VEXLAN_TOOL_SUGGEST_H

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vexlan::tool {

// How many edits turn `a` into `b`: inserting, deleting or replacing a
// character, or swapping two neighbours, counts one each.
std::size_t editDistance(std::string_view a, std::string_view b);

// The position in `names` of the name nearest to `text`, when it is at most
// `maxEdits` edits away and differs from `text`; the first of equally near
// names.
std::optional<std::size_t> nearestName(std::string_view text, const std::vector<std::string_view>& names,
                                       std::size_t maxEdits);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_SUGGEST_H
