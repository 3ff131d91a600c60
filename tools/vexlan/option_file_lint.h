// The lint of a user option file: which of its lines will not do what their
// writer meant, and why.
//
// The file is read by the library's own reader (the walk of
// vexlan_option_reader/option_file_walk.h), so every line is taken exactly
// as the library takes it; what the library knows besides the file (the
// format catalogue and the master options file) comes from a LintReference.
// The checks and their messages are those of lint_checks.h.
#ifndef VEXLAN_TOOL_OPTION_FILE_LINT_H
#define VEXLAN_TOOL_OPTION_FILE_LINT_H

#include "lint_checks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlan::tool {

// The master option set of one format and direction, as the library reads it.
struct MasterOptions {
    bool found = false; // the library finds the master options file
    std::string file;   // that file
    std::string where;  // when it is not found: where it was looked for
    std::vector<std::string> names; // the section's option names; none without a section
};

// What the library knows besides the file.
class LintReference {
public:
    // The display name of the format that the header token `token` names,
    // as the library looks it up (exactly, letter case included); "" when it
    // names none.
    virtual std::string formatName(const std::string& token) = 0;
    // The display name of the format that `token` was perhaps meant to name
    // (in another letter case, or by its host name); "" when none.
    virtual std::string formatMeant(const std::string& token) = 0;
    // "CATIAV4, CATIAV5, ..., VDA".
    virtual std::string formatNames() = 0;
    virtual MasterOptions masterOptions(const std::string& formatName, bool reader) = 0;

protected:
    ~LintReference() = default;
};

// What a file was expected to hold (lint --format/--reader/--writer).
struct LintExpectation {
    std::string formatName;     // display name; "" when not given
    std::optional<bool> reader; // none when not given
};

// What the header line of a linted file names.
struct LintedHeader {
    std::size_t line = 0;   // 0: the file has no header line
    std::string formatName; // "" when it names no known format
    bool hasDirection = false;
    bool reader = false; // as the library takes it: only "R" means reader
};

struct LintResult {
    LintedHeader header;
    std::vector<Finding> findings; // by line; findings on one line in the order found
};

// Lints the user option file at `path`.
LintResult lintOptionFile(const std::string& path, LintReference& reference,
                          const LintExpectation& expected = {});
// Lints the bytes of a user option file held in memory.
LintResult lintOptionBytes(std::string_view bytes, LintReference& reference,
                           const LintExpectation& expected = {});

// True when one of `findings` is an error or a warning.
bool hasProblems(const std::vector<Finding>& findings);

// "FILE:LINE: SEVERITY: MESSAGE [CODE]", the file name made printable.
std::string compilerStyle(std::string_view file, const Finding& finding);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_OPTION_FILE_LINT_H
