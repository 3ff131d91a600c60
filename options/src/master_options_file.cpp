// The master options file: the option set of every format and direction,
// with default values and detail texts. Every object of a known format reads
// it afresh while it is constructed, so a change of the file or of "topdir"
// shows in the next object.
#include "vexlan/vexlan_options.h"

#include "option_file.h"
#include "option_line_reader.h"
#include "option_name_index.h"
#include "option_section_reader.h"
#include "vexlan_option_reader/option_file_rules.h"

#include "vexlan_host/option_file_notice.h"

#include <cstdlib>

namespace {

constexpr const char* kTopdirVariable = "topdir";
// Appended to the value of "topdir" as it stands: "topdir" ends with a path
// separator.
constexpr const char* kMasterOptionsLocation = "vexlan/res/OptionsMaster.opt";

bool endsWithSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// Why a conversion gets no options from the master options file `path`,
// which cannot be read.
std::string unreadableMasterFile(const std::string& topdir, const std::string& path,
                                 const std::string& failure) {
    std::string reason = "the master options file " + path + " cannot be read (" + failure + ")";
    if (!endsWithSeparator(topdir))
        reason += "; \"" + std::string(kTopdirVariable) + "\" must end with a path separator";
    return reason;
}

} // namespace

bool VexlanOptions::InitMaster() {
    using vexlan::OptionFileNotice;
    const char* const topdir = std::getenv(kTopdirVariable);
    if (topdir == nullptr || *topdir == '\0') {
        OptionFileNotice::note(std::string("\"") + kTopdirVariable +
                               "\" is not set, so the master options file cannot be found");
        return false;
    }

    const std::string masterPath = std::string(topdir) + kMasterOptionsLocation;
    std::string optionHeader;
    std::string detailHeader;
    std::vector<std::string> detailNames;
    {
        vexlan::detail::OptionFile file = vexlan::detail::openOptionFile(masterPath);
        if (!file) {
            m_geometryType = VX_UNKNOWN;
            if (OptionFileNotice::open())
                OptionFileNotice::note(unreadableMasterFile(topdir, masterPath, file.failure()));
            return false;
        }
        ComputeSearchTokens(optionHeader, detailHeader);
        // The option section and the detail section in one pass over the
        // file, in whichever order they stand.
        vexlan::detail::OptionSection sections[] = {
            {optionHeader, m_optionNames, m_optionValues},
            {detailHeader, detailNames, m_detailTexts},
        };
        vexlan::detail::OptionLineReader lines(file);
        vexlan::detail::readOptionSections(lines, sections);
    }
    if (m_optionNames.empty() && OptionFileNotice::open())
        OptionFileNotice::note("the master options file " + masterPath + " has no section " +
                               optionHeader);

    // A detail text belongs to the first option of its name; a later text for
    // the same option replaces an earlier one, and a text naming no option
    // is kept but never handed out.
    const vexlan::detail::OptionNameIndex options(m_optionNames);
    for (std::size_t detail = 0; detail < detailNames.size(); ++detail) {
        const int option = options.find(detailNames[detail]);
        // Detail texts mostly follow the order of their options: the hint
        // makes such an insertion cost no search.
        if (option >= 0)
            m_detailLookup.insert_or_assign(m_detailLookup.end(), static_cast<unsigned int>(option),
                                            static_cast<unsigned int>(detail));
    }
    return true;
}

bool VexlanOptions::ComputeSearchTokens(std::string& optionHeader, std::string& detailHeader) {
    // find, not operator[]: reading the catalogue never adds to it.
    const auto entry = gMapGeometry.find(m_geometryType);
    if (entry == gMapGeometry.end() || entry->second == nullptr) {
        optionHeader.clear();
        detailHeader.clear();
        return false;
    }
    optionHeader = vexlan::option_reader::sectionHeader(entry->second, m_isReader);
    detailHeader = vexlan::option_reader::sectionHeader(entry->second, m_isReader, "D]");
    return true;
}

bool VexlanOptions::ProcessToken(std::ifstream& file, const std::string& header,
                                 std::vector<std::string>& names,
                                 std::vector<std::string>& values) {
    names.clear();
    values.clear();
    // Always from the start, whatever an earlier reading left behind.
    file.clear();
    file.seekg(0, std::ios::beg);
    if (!file) return true;

    std::string sought = header;
    if (sought.empty()) {
        std::string unusedDetailHeader;
        ComputeSearchTokens(sought, unusedDetailHeader);
    }
    vexlan::detail::readOptionSection(file, sought, names, values);
    return true;
}
