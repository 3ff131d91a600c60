#include "option_name_index.h"

#include <bit>
#include <functional>

namespace vexlan::detail {

OptionNameIndex::OptionNameIndex(const std::vector<std::string>& names) : m_names(names) {
    if (names.empty()) return;
    // At most half the slots are taken, so that every probe ends soon.
    m_slots.assign(std::bit_ceil(2 * names.size()), 0);
    for (std::size_t position = 0; position < names.size(); ++position) {
        unsigned int& slot = m_slots[slotOf(names[position])];
        // A name met before keeps its first position.
        if (slot == 0) slot = static_cast<unsigned int>(position + 1);
    }
}

// The slot that holds `name`, or the free slot where it would go.
std::size_t OptionNameIndex::slotOf(std::string_view name) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(name)&mask;
    while (m_slots[slot] != 0 && m_names[m_slots[slot] - 1] != name)
        slot = (slot + 1) & mask;
    return slot;
}

int OptionNameIndex::find(std::string_view name) const {
    if (m_slots.empty()) return -1;
    return static_cast<int>(m_slots[slotOf(name)]) - 1;
}

} // namespace vexlan::detail
