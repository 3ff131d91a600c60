// The library's format catalogue, read through the function table.
#include "formats.h"

#include "tool_error.h"

#include <cctype>

namespace vexlan::tool {

namespace {

// The catalogue ends at the first number without a name; this bound only
// guards against a library that never says so.
constexpr int kMostFormats = 1000;

// A null pointer from the library becomes an empty string, so callers test one thing, emptiness,
// for "no name".
std::string text(const char* value) { return value == nullptr ? std::string() : value; }

// Strings of different lengths differ at once; otherwise each byte is lowered before comparing, so
// "iges" matches "IGES". The cast to unsigned char keeps bytes above 127 from reaching
// std::tolower as negative values.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The format numbered `digits`, written in decimal digits alone; VX_UNKNOWN
// when it is no number of a known format.
int formatByNumber(const VexlanFunctionTable& table, const std::string& digits) {
    // Only one to three plain digits pass, so std::stoi can neither throw nor overflow; "007" is
    // read as 7, while "-1", "+2", " 2" and "1000" are refused.
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return VX_UNKNOWN;
    const int number = std::stoi(digits);
    // A number counts only when the library gives it a name, so a number past the end of the
    // catalogue yields VX_UNKNOWN.
    return text(table.VxGetGeometryNameFromType(number)).empty() ? VX_UNKNOWN : number;
}

} // namespace

std::vector<Format> knownFormats(const VexlanFunctionTable& table) {
    std::vector<Format> formats;
    // Stops at the first number the library leaves unnamed, or at kMostFormats, whichever comes
    // first.
    for (int number = 0; number < kMostFormats; ++number) {
        std::string name = text(table.VxGetGeometryNameFromType(number));
        if (name.empty()) break;
        std::string hostName = text(table.VxGetGeometrySolvaneNameFromType(number));
        // The filter is looked up by the host name, not by the number.
        std::string filter = text(table.VxGetFileExtensions(hostName.data()));
        formats.push_back({number, std::move(name), std::move(hostName), std::move(filter)});
    }
    return formats;
}

int formatByName(const VexlanFunctionTable& table, const std::string& name) {
    // A copy, so that a non-const pointer can be handed to the library while `name` itself stays
    // untouched.
    std::string argument = name;
    // The library's own lookups are asked first, by display name and then by host name; only when
    // both give VX_UNKNOWN is the whole catalogue scanned ignoring case.
    if (const int byName = table.VxGetGeometryTypeFromName(argument.data()); byName != VX_UNKNOWN)
        return byName;
    if (const int byHost = table.VxGetGeometryTypeFromSolvaneName(argument.data());
        byHost != VX_UNKNOWN)
        return byHost;
    // The first catalogue entry that matches, in number order, wins.
    for (const Format& format : knownFormats(table))
        if (equalIgnoringCase(name, format.name) || equalIgnoringCase(name, format.hostName))
            return format.number;
    return VX_UNKNOWN;
}

int formatOfFile(const VexlanFunctionTable& table, const std::string& fileName) {
    std::string argument = fileName;
    return table.VxGetGeometryTypeFromFile(argument.data());
}

std::string formatName(const VexlanFunctionTable& table, int number) {
    return text(table.VxGetGeometryNameFromType(number));
}

int requireFormatByName(const VexlanFunctionTable& table, const std::string& name) {
    // Names are tried before numbers, so a format whose name were all digits would win over the
    // format with that number.
    int format = formatByName(table, name);
    if (format == VX_UNKNOWN) format = formatByNumber(table, name);
    // A usage error rather than kFailed, since the argument itself is wrong.
    if (format == VX_UNKNOWN)
        throw ToolError(kUsage,
                        "unknown format \"" + name + "\"; known formats: " + formatNameList(table));
    return format;
}

std::string formatNameList(const VexlanFunctionTable& table) {
    // Display names joined with ", " in catalogue order; an empty catalogue gives "".
    std::string list;
    for (const Format& format : knownFormats(table)) {
        if (!list.empty()) list += ", ";
        list += format.name;
    }
    return list;
}

} // namespace vexlan::tool
