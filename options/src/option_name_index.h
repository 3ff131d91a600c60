// Finding the first option of a name without scanning the whole option set:
// attaching detail texts and applying a user's values stay linear in the
// size of the files, however many options a section holds.
#ifndef VEXLAN_OPTION_NAME_INDEX_H
#define VEXLAN_OPTION_NAME_INDEX_H

#include <string>
#include <string_view>
#include <vector>

namespace vexlan::detail {

class OptionNameIndex {
public:
    // Indexes `names`, which must outlive the index and stay unchanged.
    explicit OptionNameIndex(const std::vector<std::string>& names);

    // The position of the first of the names that equals `name` (same length
    // and same bytes); -1 when none does.
    int find(std::string_view name) const;

private:
    // Open addressing: each slot holds a position + 1, or 0 when it is free.
    std::size_t slotOf(std::string_view name) const;

    const std::vector<std::string>& m_names;
    std::vector<unsigned int> m_slots;
};

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_NAME_INDEX_H
