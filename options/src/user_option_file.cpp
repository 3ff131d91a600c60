// User option files: a header line that names a format and a direction, then
// the option section of that format and direction with the user's values.
#include "vexlan/vexlan_options.h"

#include "option_file.h"
#include "option_file_header.h"
#include "option_line_reader.h"
#include "option_name_index.h"
#include "option_section_reader.h"
#include "vexlan_option_reader/option_file_rules.h"

#include "vexlan_host/option_file_notice.h"

#include <cstring>

namespace {

// The direction of an object whose file names none (no file, no header, a
// header without a second token). A file is a reader file only when its
// header says "R", so a file that says nothing is a writer file.
constexpr bool kDirectionWhenUnnamed = false;

// Reads the section `sought` from `lines`, after `takenLine` (a line already
// taken from them) when there is one, and gives its values to the options
// of the same names. Values only: names the option set does not know are
// dropped, and a later entry of the same name wins.
void applyUserSection(vexlan::detail::OptionLineReader& lines, const std::string* takenLine,
                      const std::string& sought, const std::vector<std::string>& optionNames,
                      std::vector<std::string>& optionValues) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    vexlan::detail::OptionSection section(sought, names, values);
    if (takenLine != nullptr) section.take(*takenLine);
    vexlan::detail::readOptionSections(lines, {&section, 1});

    const vexlan::detail::OptionNameIndex options(optionNames);
    for (std::size_t entry = 0; entry < names.size(); ++entry) {
        const int option = options.find(names[entry]);
        if (option >= 0) optionValues[static_cast<std::size_t>(option)] = values[entry];
    }
}

} // namespace

VexlanOptions::VexlanOptions(const std::string& path, bool headerOnly)
    : m_isReader(kDirectionWhenUnnamed), m_geometryType(VX_UNKNOWN) {
    using vexlan::OptionFileNotice;
    if (path.empty()) return;

    // The file is opened once, for its header and for its values.
    vexlan::detail::OptionFile file = vexlan::detail::openOptionFile(path);
    if (!file) {
        OptionFileNotice::note("it cannot be read (" + file.failure() + ")");
        return;
    }
    vexlan::detail::OptionLineReader lines(file);
    std::string header;
    std::vector<std::string> tokens;
    if (vexlan::detail::findOptionHeaderLine(lines, header))
        tokens = vexlan::detail::tokeniseOptionHeader(header);
    if (tokens.empty()) {
        OptionFileNotice::note("it has no header line, such as [IGES-R], naming a format and a "
                               "direction");
        return;
    }
    m_geometryType = static_cast<VexlanGeometryType>(VxGetGeometryTypeFromName(tokens[0].data()));
    if (tokens.size() < 2) {
        if (OptionFileNotice::open())
            OptionFileNotice::note("its header line " + header +
                                   " names no direction (R or W, as in [IGES-R])");
        return;
    }
    m_isReader = vexlan::option_reader::namesReader(tokens[1]);
    if (headerOnly) return;

    // Format 12 normally has no options, and then this is why; should the
    // master options file define some, the conversion withdraws it.
    if (m_geometryType == VX_UNKNOWN && OptionFileNotice::open())
        OptionFileNotice::note("its header line " + header + " names no known format");

    // Format 12 loads too: the master options file may define its sections.
    InitMaster();

    // The section is found by its exact header, rebuilt from the format and
    // direction: a header written as "[ IGES - R ]" names IGES reader but
    // opens no section. No line before the header line holds a "[", so none
    // of them could open it: the search goes on from the header line.
    std::string sought;
    std::string unusedDetailHeader;
    ComputeSearchTokens(sought, unusedDetailHeader);
    applyUserSection(lines, &header, sought, m_optionNames, m_optionValues);
}

bool VexlanOptions::ApplyOptionsFromFile(const std::string& path) {
    if (path.empty()) return false;
    vexlan::detail::OptionFile file = vexlan::detail::openOptionFile(path);
    if (!file) return false;
    vexlan::detail::OptionLineReader lines(file);
    std::string sought;
    std::string unusedDetailHeader;
    ComputeSearchTokens(sought, unusedDetailHeader);
    applyUserSection(lines, nullptr, sought, m_optionNames, m_optionValues);
    return true;
}

int VxGetTypeOfOptFile(char* optionFile, char* formatName, int* isReader) {
    if (optionFile == nullptr || *optionFile == '\0' || formatName == nullptr ||
        isReader == nullptr)
        return 0;
    try {
        VexlanOptions options(std::string(optionFile), true);
        // Null only while the catalogue is not yet filled.
        const char* name = VxGetGeometryNameFromType(options.GetGeometryType());
        if (name == nullptr) name = "";
        *isReader = options.IsReader() ? 1 : 0;
        std::memcpy(formatName, name, std::strlen(name) + 1);
        return 1;
    } catch (...) {
        // Out of memory while reading the header: nothing was written.
        return 0;
    }
}
