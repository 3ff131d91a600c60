/*
 * Keeps a per-thread chain of open notices in tCurrent and each notice's m_outer: the constructor
 * makes itself current, the destructor restores the outer notice, and note() fills only the
 * current notice's reason while it is still empty.
 */
#include "vexlan_host/option_file_notice.h"

namespace vexlan {

namespace {

thread_local OptionFileNotice* tCurrent = nullptr;

} // namespace

OptionFileNotice::OptionFileNotice(const char* optionFile)
    : m_optionFile(optionFile), m_outer(tCurrent) {
    tCurrent = this;
}

OptionFileNotice::~OptionFileNotice() { tCurrent = m_outer; }

void OptionFileNotice::note(const std::string& reason) {
    if (tCurrent != nullptr && tCurrent->m_reason.empty()) tCurrent->m_reason = reason;
}

bool OptionFileNotice::open() { return tCurrent != nullptr; }

void OptionFileNotice::withdraw() { m_reason.clear(); }

std::string OptionFileNotice::message() const {
    if (m_reason.empty()) return std::string();
    return std::string("The options of the option file ") + m_optionFile +
           " were not applied: " + m_reason + ".";
}

} // namespace vexlan
