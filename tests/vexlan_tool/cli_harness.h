// Running the built vexlan tool as a user runs it: a work folder with
// copies of the shipped samples for each case, the command run through the
// platform's shell, and what it printed and how it ended.
#ifndef VEXLAN_TESTS_CLI_HARNESS_H
#define VEXLAN_TESTS_CLI_HARNESS_H

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace cli_harness {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// The harness's seam to the platform: running a command.

inline std::string quoted(const std::string& argument) {
#if defined(_WIN32)
    return '"' + argument + '"';
#else
    std::string text = "'";
    for (char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
#endif
}

// The command line as the shell that std::system starts needs it. cmd.exe
// drops the first and the last quote of a line that starts with one.
inline std::string forShell(const std::string& command) {
#if defined(_WIN32)
    return '"' + command + '"';
#else
    return command;
#endif
}

inline int exitCodeOf(int status) {
#if defined(_WIN32)
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
#endif
}

// ---------------------------------------------------------------------------

// What a program wrote to its standard output or error, with the line ends
// of Windows' text mode ("\r\n") read as "\n".
inline std::string consoleText(std::string text) {
    std::string::size_type at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos)
        text.erase(at, 1);
    return text;
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

inline std::ostream& operator<<(std::ostream& stream, const Outcome& run) {
    return stream << "exit " << run.exitCode << "\n--- stdout\n"
                  << run.out << "--- stderr\n"
                  << run.err;
}

// Unsets every variable that steers the tool, its library or the stand-ins
// behind it, so that only what a case sets itself may steer the tool.
inline void clearToolEnvironment() {
    for (const char* name :
         {"topdir", "VEXLAN_LIBRARY", "SPAX_STANDIN_CONVERT_RESULT", "SPAX_STANDIN_THROW",
          "SPAX_STANDIN_JOURNAL", "SPAX_STANDIN_PROGRESS_DELAY", "SLVCORE_MESSAGE_LOG"})
        test_support::unsetEnvironment(name);
}

// A work folder with copies of the samples; the tool runs on those copies.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        clearToolEnvironment();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        work = fs::temp_directory_path() / (std::string("vexlan-cli-") + test->name());
        fs::remove_all(work);
        fs::create_directories(work / "out");
        for (const auto& sample : fs::directory_iterator(VEXLAN_SAMPLES_DIR))
            fs::copy_file(sample.path(), work / sample.path().filename());
        // Short names in a command are names in the work folder.
        fs::current_path(work);
    }
    void TearDown() override {
        fs::current_path(work.parent_path());
        if (!HasFailure()) fs::remove_all(work);
    }

    // Runs `tool` (the built vexlan by default) with `arguments`.
    Outcome run(const std::vector<std::string>& arguments, const fs::path& tool = VEXLAN_TOOL) {
        std::string command = quoted(tool.string());
        for (const std::string& argument : arguments)
            command += ' ' + quoted(argument);
        const fs::path out = work / "stdout.txt";
        const fs::path err = work / "stderr.txt";
        command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
        const int status = std::system(forShell(command).c_str());
        return {exitCodeOf(status), consoleText(test_support::readFile(out.string())),
                consoleText(test_support::readFile(err.string()))};
    }

    std::string at(const std::string& name) const { return (work / name).string(); }

    // A copy of the tool alone in <work>/lonely/bin: no library and no
    // master options file in its installation.
    fs::path lonelyTool() const {
        const fs::path bin = work / "lonely" / "bin";
        fs::create_directories(bin);
        const fs::path tool = bin / fs::path(VEXLAN_TOOL).filename();
        fs::copy_file(VEXLAN_TOOL, tool);
        return tool;
    }

    fs::path work;
};

} // namespace cli_harness

#endif // VEXLAN_TESTS_CLI_HARNESS_H
