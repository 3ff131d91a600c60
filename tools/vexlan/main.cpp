// vexlan: CAD translation on the command line.
//
// A host of the Vexlan library, like the host application: it loads the
// library at run time, enters it through vexlan_entry_point and works only
// through the function table (and Vexlan_version for its version).
#include "commands.h"
#include "layout.h"
#include "output.h"
#include "suggest.h"
#include "tool_error.h"

#include "os/environment.h"
#include "os/process.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>

namespace {

using namespace vexlan::tool;

// Printed under the tool's own --help only; each sub-command gets kCommandFooter or kLintFooter
// instead.
constexpr const char* kFooter =
    "Exit codes: 0 success; 1 failure (a conversion, a file, the library or the set-up;\n"
    "for lint: errors or warnings found); 2 usage error (for import and export also an\n"
    "option file of which nothing would be applied, unless --force); 3 conversion stopped\n"
    "(Ctrl-C or the translator).\n"
    "\n"
    "The tool finds the library and the master options file in its own installation\n"
    "(<prefix>/bin/vexlan, <prefix>/lib, <prefix>/share/vexlan/res/OptionsMaster.opt).\n"
    "Environment: topdir  the folder holding vexlan/res/OptionsMaster.opt, with a\n"
    "                     trailing slash (overridden by --topdir);\n"
    "             VEXLAN_LIBRARY  the library file to load (overridden by --library).";

// A command's own help ends here instead: the exit codes and the
// environment are the whole tool's.
constexpr const char* kCommandFooter = "Exit codes, files and environment: vexlan --help";

// Takes the place of kCommandFooter for lint alone, because lint's exit codes and output lines
// differ from the other commands'.
constexpr const char* kLintFooter =
    "Each finding is printed as FILE:LINE: error|warning|note: MESSAGE [code] (line 0: the\n"
    "whole file). Errors: none of the file's entries would be applied; warnings: a line\n"
    "would not do what it says. Exit codes: 0 no error or warning; 1 errors or warnings;\n"
    "2 usage error. Exit codes, files and environment of the tool: vexlan --help";

// The options of the whole tool, given before or after the sub-command.
struct GlobalOptions {
    // Empty when neither --library nor VEXLAN_LIBRARY was given.
    std::string library;
    // Whether --topdir was given is told by app.count in main, not by this string being empty, so
    // an empty --topdir still counts as given.
    std::string topdir;
};

// The sub-commands and their arguments; parsing fills them, then the one
// that was chosen is checked, where it can be on its own, and runs.
struct CommandLine {
    GlobalOptions global;
    // Shared by formats, detect and opt-type; only one sub-command is accepted, so they never
    // clash. The options and lint commands keep their own json flags.
    bool json = false;
    // Shared by detect and opt-type for the same reason as json.
    std::vector<std::string> files;
    OptionsRequest options;
    LintRequest lint;
    ConversionRequest conversion;
    // Set only by the options, lint, import and export callbacks; formats, detect, opt-type and
    // version leave it empty, so main tests it before calling.
    std::function<void()> check; // may be empty
    // Every sub-command's callback sets this, and with one sub-command required, a successful
    // parse leaves it set before main calls it.
    std::function<int(const Context&)> run;
};

void addJsonFlag(CLI::App& command, bool& json) {
    command.add_flag("--json", json, "Print machine-readable JSON");
}

// Import and export share line.conversion. Only the chosen command's callback runs, so that
// callback records the direction and installs the check and run. --hidden exists for import only.
void addConversion(CLI::App& app, CommandLine& line, bool import) {
    CLI::App* command =
        import ? app.add_subcommand("import", "Convert a CAD file into a Parasolid file")
               : app.add_subcommand("export", "Convert a Parasolid file into a CAD file");
    ConversionRequest& request = line.conversion;
    command
        ->add_option("IN", request.input,
                     import ? "The CAD file to read" : "The Parasolid file to read")
        ->required();
    command
        ->add_option("OUT", request.output,
                     import ? "The Parasolid file to write" : "The CAD file to write")
        ->required();
    command->add_option("--format", request.format,
                        std::string("Format of the CAD file (default: judged by the name of ") +
                            (import ? "IN" : "OUT") + "); see 'vexlan formats'");
    command->add_option("--options", request.options, "User option file to apply");
    command->add_option("--log", request.log, "Write the translator's log to this file");
    if (import) command->add_flag("--hidden", request.hidden, "Translate hidden entities too");
    command->add_flag("--force", request.force,
                      "Convert even when none of the option file's options would be applied");
    // Captures line by reference; it lives in main for the whole run, so the lambdas stay valid
    // when called after parsing.
    command->callback([&line, import] {
        line.conversion.import = import;
        line.check = [&line] { checkConversionRequest(line.conversion); };
        line.run = [&line](const Context& context) {
            return runConversion(context, line.conversion);
        };
    });
}

void defineCommands(CLI::App& app, CommandLine& line) {
    // CLI11 reads VEXLAN_LIBRARY when the option is not on the command line, so the command line
    // wins.
    app.add_option("--library", line.global.library, "The Vexlan library file to load")
        ->envname("VEXLAN_LIBRARY");
    // No envname here: the topdir variable is read in main by chooseTopdir, which also needs to
    // know whether this option was given.
    app.add_option("--topdir", line.global.topdir,
                   "Folder holding vexlan/res/OptionsMaster.opt (default: the \"topdir\" variable, "
                   "else the tool's installation)");

    CLI::App* formats = app.add_subcommand(
        "formats", "List the formats of the catalogue: number, name, host name and file filter");
    addJsonFlag(*formats, line.json);
    formats->callback([&line] {
        line.run = [&line](const Context& context) { return runFormats(context, line.json); };
    });

    CLI::App* detect = app.add_subcommand(
        "detect", "Tell the format of each file by its name (the files are not opened)");
    detect->add_option("FILE", line.files, "File names")->required();
    addJsonFlag(*detect, line.json);
    detect->callback([&line] {
        line.run = [&line](const Context& context) {
            return runDetect(context, line.files, line.json);
        };
    });

    CLI::App* options = app.add_subcommand(
        "options", "Show an option set: of a FORMAT and direction from the master options file, "
                   "or of a user option file");
    options->add_option("FORMAT", line.options.format, "Format name, such as IGES or stp");
    options->add_flag("--reader", line.options.reader, "Options for reading FORMAT");
    options->add_flag("--writer", line.options.writer, "Options for writing FORMAT");
    options->add_option("--file", line.options.file, "User option file to show instead");
    addJsonFlag(*options, line.options.json);
    options->callback([&line] {
        line.check = [&line] { checkOptionsRequest(line.options); };
        line.run = [&line](const Context& context) { return runOptions(context, line.options); };
    });

    CLI::App* optType = app.add_subcommand(
        "opt-type", "Tell the format and direction that each user option file is for");
    optType->add_option("USER.opt", line.files, "User option files")->required();
    addJsonFlag(*optType, line.json);
    optType->callback([&line] {
        line.run = [&line](const Context& context) {
            return runOptionFileType(context, line.files, line.json);
        };
    });

    CLI::App* lint = app.add_subcommand(
        "lint", "Tell which lines of each user option file will not do what they say, and why");
    lint->add_option("FILE", line.lint.files, "User option files")->required();
    lint->add_option("--format", line.lint.format,
                     "The format the files are meant for; see 'vexlan formats'");
    lint->add_flag("--reader", line.lint.reader, "The files are meant for reading");
    lint->add_flag("--writer", line.lint.writer, "The files are meant for writing");
    addJsonFlag(*lint, line.lint.json);
    lint->callback([&line] {
        line.check = [&line] { checkLintRequest(line.lint); };
        line.run = [&line](const Context& context) { return runLint(context, line.lint); };
    });

    addConversion(app, line, true);
    addConversion(app, line, false);

    CLI::App* version =
        app.add_subcommand("version", "Show the library's release and build information");
    // runVersion already takes a Context and returns the exit code, so it is stored directly
    // without a lambda.
    version->callback([&line] { line.run = runVersion; });
}

// The footers: the whole tool's on the tool's help only, a pointer to it on
// each command's.
void addFooters(CLI::App& app) {
    // An empty filter lists every defined sub-command, not just the one parsed.
    for (CLI::App* command : app.get_subcommands({}))
        command->footer(command->get_name() == "lint" ? kLintFooter : kCommandFooter);
    app.footer(kFooter);
}

// "unknown command "x"", and the command perhaps meant.
std::string unknownCommand(CLI::App& app, const std::string& word) {
    // Farther than this, a word is no misspelling of a command.
    constexpr std::size_t kMostEdits = 2;
    // The views in choices point into names, so names must outlive them; an index into choices is
    // also an index into names.
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({}))
        names.push_back(command->get_name());
    const std::vector<std::string_view> choices(names.begin(), names.end());
    std::string message = "unknown command \"" + word + "\"";
    // No suggestion when no command is within kMostEdits edits. For the word "lnt", lint is one
    // edit away and would be suggested.
    if (const auto nearest = nearestName(word, choices, kMostEdits))
        message += "; did you mean " + names[*nearest] + "?";
    return message;
}

// One line on what is wrong, and where to read the usage.
int reportUsageError(CLI::App& app, const CLI::ParseError& error) {
    // Without arguments this lists only the sub-commands actually parsed; remaining() holds the
    // words left unparsed.
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    const std::vector<std::string> rest = app.remaining();
    std::string message = error.what();
    // With no command chosen, a leftover word not starting with '-' is taken as a misspelt
    // command, and its message replaces CLI11's own.
    if (chosen.empty() && !rest.empty() && rest.front().rfind('-', 0) != 0)
        message = unknownCommand(app, rest.front());
    // Points to the chosen command's help when a command was recognised, otherwise to the tool's.
    const std::string help =
        chosen.empty() ? "vexlan --help" : "vexlan " + chosen.front()->get_name() + " --help";
    // The message may hold the user's own word, so it is passed through printable before being
    // written.
    std::cerr << "vexlan: " << printable(message) << "\nRun '" << help << "' for usage.\n";
    return kUsage;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("vexlan: CAD translation on the command line, through the Vexlan library",
                 "vexlan");
    // Options unknown to a sub-command fall through to the app, so --library and --topdir work
    // after the command as well as before it.
    app.fallthrough();
    // VEXLAN_TOOL_RELEASE must expand to a string literal, because it is joined to "vexlan " at
    // compile time.
    app.set_version_flag("--version", "vexlan " VEXLAN_TOOL_RELEASE,
                         "Show the tool's version (the library's: vexlan version)");
    CommandLine line;
    defineCommands(app, line);
    addFooters(app);
    // After the sub-commands exist: they would inherit it and each demand
    // one of their own.
    app.require_subcommand(1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests reach here as exit code 0; app.exit prints them and returns 0.
        if (error.get_exit_code() == 0) return app.exit(error); // --help
        return reportUsageError(app, error);
    }

    try {
        // The folder of the running executable; it is used to find the library and the default
        // topdir.
        const std::filesystem::path toolDir = os::executablePath().parent_path();
        // std::getenv may return null when topdir is not set, and chooseTopdir receives it as is.
        const Topdir topdir = chooseTopdir(app.count("--topdir") > 0, line.global.topdir,
                                           std::getenv("topdir"), toolDir);
        // Exported before the library is loaded, so the library looks for the master options file
        // where the tool chose.
        if (topdir.source != TopdirSource::None) os::setEnvironment("topdir", topdir.value);
        // Command checks run before the library is loaded, so usage errors need no library.
        if (line.check) line.check();

        // Loaded and entered once, as a host does, for whichever command runs.
        const VexlanLibrary library(line.global.library, toolDir);
        // Every command writes through this context, so output goes to the standard streams.
        const Context context{toolDir, topdir, library, std::cout, std::cerr};
        const int code = line.run(context);
        // An answer that never arrived is no success (a full disk, a closed pipe).
        if (!std::cout.flush() || std::fflush(stdout) != 0)
            throw ToolError(kFailed, "cannot write to standard output");
        // A command's own non-zero code, such as lint's kFailed, is returned only after the output
        // has been flushed.
        return code;
    } catch (const ToolError& error) {
        // Flushing standard output first keeps what was already printed ahead of the error message
        // on a shared terminal.
        std::cout.flush();
        std::cerr << "vexlan: " << printable(error.what()) << '\n';
        return error.code();
    } catch (const std::exception& error) {
        // Any other exception is reported as a plain failure (kFailed), not as a usage error.
        std::cout.flush();
        std::cerr << "vexlan: unexpected failure: " << printable(error.what()) << '\n';
        return kFailed;
    }
}
