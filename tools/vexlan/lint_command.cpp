// vexlan lint, and the same checks before a conversion.
#include "commands.h"
#include "formats.h"
#include "option_set.h"
#include "output.h"
#include "tool_error.h"

namespace vexlan::tool {

namespace {

// The library as the lint's reference: its format catalogue through the
// function table, and its master options file, found where the tool has
// told the library to look ("topdir").
class LibraryReference final : public LintReference {
public:
    // The context is held by reference, so this object must not outlive it; both users below
    // create it as a local inside the call that receives the context.
    explicit LibraryReference(const Context& context)
        : m_context(context), m_table(context.library.table()) {}

    // Maps a header's first token through exactFormat, the same exact lookup the library uses for
    // a header, and names the result.
    std::string formatName(const std::string& token) override {
        return tool::formatName(m_table, exactFormat(token));
    }

    // A looser lookup through formatByName. VX_UNKNOWN gives the empty string, and the linter
    // takes that as no format meant and lists the known formats instead.
    std::string formatMeant(const std::string& token) override {
        const int format = formatByName(m_table, token);
        return format == VX_UNKNOWN ? std::string() : tool::formatName(m_table, format);
    }

    std::string formatNames() override { return formatNameList(m_table); }

    // An empty `where` means the master file was found. `file` is set either way so a message can
    // name it. `names` is filled only when the file was found, so an empty list means either no
    // file or no section for this format and direction.
    MasterOptions masterOptions(const std::string& formatName, bool reader) override {
        MasterOptions master;
        master.where = masterFileProblem(m_context.topdir, m_context.toolDir);
        master.found = master.where.empty();
        master.file = masterFileOf(m_context.topdir.value).string();
        if (!master.found) return master;
        // Only the names are kept, moved out of the temporary set; the values and details are not
        // needed for the lint.
        for (Option& option : tool::masterOptions(m_table, exactFormat(formatName), reader).options)
            master.names.push_back(std::move(option.name));
        return master;
    }

private:
    // As the library looks a header's format up: by display name, exactly.
    int exactFormat(const std::string& name) const {
        // The const name is copied so the table's function receives a writable char buffer through
        // data().
        std::string argument = name;
        return m_table.VxGetGeometryTypeFromName(argument.data());
    }

    const Context& m_context;
    const VexlanFunctionTable& m_table;
};

// The --format name becomes the catalogue's display name so it compares equal to the header's
// format name in the linter. The direction stays unset unless a flag was given: --writer alone
// gives reader false, and no flag means any direction.
LintExpectation expectationOf(const VexlanFunctionTable& table, const LintRequest& request) {
    LintExpectation expected;
    if (!request.format.empty())
        expected.formatName = formatName(table, requireFormatByName(table, request.format));
    if (request.reader || request.writer) expected.reader = request.reader;
    return expected;
}

} // namespace

// Runs before the library is loaded, so this usage error appears even when the library cannot be
// found.
void checkLintRequest(const LintRequest& request) {
    if (request.reader && request.writer)
        throw ToolError(kUsage, "lint: give at most one of --reader and --writer");
}

// Lints every file in turn without stopping at one with problems, and prints each finding either
// as a compiler-style line or as an object in one JSON array covering all files.
int runLint(const Context& context, const LintRequest& request) {
    const LintExpectation expected = expectationOf(context.library.table(), request);
    LibraryReference reference(context);
    bool problems = false;
    JsonWriter json(context.out);
    if (request.json) json.beginArray();
    for (const std::string& file : request.files) {
        const LintResult result = lintOptionFile(file, reference, expected);
        // Notes alone never make the command fail; only errors and warnings do.
        problems = problems || hasProblems(result.findings);
        for (const Finding& finding : result.findings) {
            if (!request.json) {
                context.out << compilerStyle(file, finding) << '\n';
                continue;
            }
            json.beginObject();
            json.path("file", file);
            // A line of 0 means the finding concerns the whole file.
            json.key("line").value(static_cast<int>(finding.line));
            json.key("severity").value(severityName(severityOf(finding.check)));
            json.key("code").value(codeOf(finding.check));
            json.key("message").value(finding.message);
            json.endObject();
        }
    }
    if (request.json) json.endArray();
    // Findings that matter end the command like a failure, so that scripts
    // can stop on them.
    return problems ? kFailed : kSuccess;
}

// No expectation is passed, so no OtherFormat check applies here. Every finding goes to the error
// stream, but only the first error can stop the conversion, and --force lets it go on with the
// header as linted.
LintedHeader lintBeforeConversion(const Context& context, const std::string& optionFile,
                                  std::string_view verb, bool force) {
    LibraryReference reference(context);
    const LintResult result = lintOptionFile(optionFile, reference);
    const Finding* error = nullptr;
    for (const Finding& finding : result.findings) {
        context.err << "vexlan: " << compilerStyle(optionFile, finding) << '\n';
        // The pointer points into result.findings, which lives until the return, so it stays valid
        // for the message below.
        if (error == nullptr && severityOf(finding.check) == Severity::Error) error = &finding;
    }
    if (error != nullptr && !force)
        throw ToolError(kUsage, std::string(verb) + ": " + optionFile + ' ' +
                                    std::string(summaryOf(error->check)) +
                                    "; none of its options would be applied (give --force to "
                                    "convert without them)");
    return result.header;
}

} // namespace vexlan::tool
