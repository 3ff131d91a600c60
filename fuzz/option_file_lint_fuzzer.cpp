// Feeds arbitrary bytes, held in memory, to the lint of user option files
// (the vexlan tool's), against a small catalogue and master option set of
// its own. The first byte chooses what the library knows and what the file
// is expected to hold; the rest are the file. Checked: findings come in line
// order, on lines the file has (0 for the whole file); each has a message
// and a code, and the compiler-style line of it is one line; a file without
// a header line gives the one finding that says so, besides long lines.
#include "fuzz_checks.h"
#include "option_file_lint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace vexlan::tool;

using fuzz::check;

class Reference final : public LintReference {
public:
    explicit Reference(std::uint8_t choice) : m_choice(choice) {}

    std::string formatName(const std::string& token) override {
        return token == "IGES" || token == "STEP" ? token : "";
    }
    std::string formatMeant(const std::string& token) override {
        return token == "iges" || token == "igs" ? "IGES" : "";
    }
    std::string formatNames() override { return "IGES, STEP"; }
    MasterOptions masterOptions(const std::string&, bool reader) override {
        MasterOptions master;
        master.found = (m_choice & 1) != 0;
        master.file = "share/vexlan/res/OptionsMaster.opt";
        if (!master.found) {
            master.where = "nowhere";
            return master;
        }
        // A section for the reader only, unless asked otherwise.
        if (reader || (m_choice & 2) != 0)
            master.names = {"Tolerance", "ReadLayers", "ReadColors", "Tolerance", "A"};
        return master;
    }

private:
    std::uint8_t m_choice;
};

std::size_t linesOf(std::string_view bytes) {
    std::size_t lines = 0;
    for (const char c : bytes)
        lines += c == '\n' ? 1 : 0;
    return lines + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    Reference reference(choice);
    LintExpectation expected;
    if ((choice & 4) != 0) expected.formatName = "STEP";
    if ((choice & 8) != 0) expected.reader = (choice & 16) != 0;
    const LintResult result = lintOptionBytes(bytes, reference, expected);

    const std::size_t lines = linesOf(bytes);
    std::size_t previous = 0;
    for (const Finding& finding : result.findings) {
        check(finding.line >= previous && finding.line <= lines);
        previous = finding.line;
        check(!finding.message.empty() && !codeOf(finding.check).empty());
        const std::string shown = compilerStyle("user.opt", finding);
        check(shown.find('\n') == std::string::npos && shown.find('\r') == std::string::npos);
    }
    // Without a header line nothing but that, and long lines, is found.
    std::size_t noHeader = 0;
    for (const Finding& finding : result.findings) {
        noHeader += finding.check == Check::NoHeader ? 1 : 0;
        check(result.header.line != 0 || finding.check == Check::NoHeader ||
              finding.check == Check::LongLine);
    }
    check(noHeader == (result.header.line == 0 ? 1 : 0) && result.header.line <= lines);
    return 0;
}
