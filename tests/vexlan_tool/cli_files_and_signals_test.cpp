// The built vexlan tool and what it writes, with the files and signals of a
// POSIX system: outputs that are devices, named pipes, folders, sockets or
// symbolic links; folders that cannot be written; SIGTERM, SIGHUP and Ctrl-C
// during a conversion that lasts; the progress line in a terminal of 60
// columns. Every case runs in its own process (ctest) and its own folder.
#include "cli_harness.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cli_harness::contains;
using test_support::readFile;
using test_support::setEnvironment;

struct Outcome {
    int exitCode = -1; // when it exited
    int signal = 0;    // when a signal ended it
    std::string out;
    std::string err;
};

std::ostream& operator<<(std::ostream& stream, const Outcome& run) {
    return stream << "exit " << run.exitCode << ", signal " << run.signal << "\n--- stdout\n"
                  << run.out << "--- stderr\n"
                  << run.err;
}

// The file type of `path` itself (a symbolic link is not followed).
mode_t typeOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        cli_harness::clearToolEnvironment();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        work = fs::temp_directory_path() / (std::string("vexlan-files-") + test->name());
        fs::remove_all(work);
        fs::create_directories(work / "out");
        // An unprivileged user runs the tool in some cases: it may work here.
        fs::permissions(work, fs::perms::all);
        fs::permissions(work / "out", fs::perms::all);
        fs::copy_file(fs::path(VEXLAN_SAMPLES_DIR) / "bracket.igs", work / "bracket.igs");
        fs::permissions(work / "bracket.igs",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        journal = at("journal.txt");
        setEnvironment("SPAX_STANDIN_JOURNAL", journal);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }

    std::string at(const std::string& name) const { return (work / name).string(); }

    // Starts the tool with `arguments` (after `prefix`, a program that runs
    // it); its standard output and error go to files.
    pid_t start(const std::vector<std::string>& arguments,
                const std::vector<std::string>& prefix = {}) {
        std::vector<std::string> command = prefix;
        command.push_back(VEXLAN_TOOL);
        command.insert(command.end(), arguments.begin(), arguments.end());
        const std::string out = at("stdout.txt");
        const std::string err = at("stderr.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(outFile, STDOUT_FILENO);
            ::dup2(errFile, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& word : command)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }

    Outcome finish(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        Outcome outcome;
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
        outcome.out = readFile(at("stdout.txt"));
        outcome.err = readFile(at("stderr.txt"));
        return outcome;
    }

    Outcome run(const std::vector<std::string>& arguments,
                const std::vector<std::string>& prefix = {}) {
        return finish(start(arguments, prefix));
    }

    // Waits until `path` exists; false when the child ended first.
    bool waitForFile(pid_t child, const std::string& path) {
        while (!fs::exists(path)) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    bool converted() const { return contains(readFile(journal), "SPAIConverter::Convert"); }

    fs::path work;
    std::string journal;
};

// A character device like /dev/null, made in the case's folder; false when
// this user may not make devices.
bool makeNullDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

void makeSocket(const std::string& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

// ---------------------------------------------------------------------------
// Outputs and logs that are no regular files

TEST_F(CliFiles, AnOutputThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* name;
        mode_t type;
        std::string message;
    };
    ASSERT_EQ(::mkfifo(at("out/pipe.x_t").c_str(), 0644), 0);
    makeSocket(at("out/socket.x_t"));
    fs::create_directory(at("out/folder.x_t"));
    std::vector<Case> cases = {
        {"out/pipe.x_t", S_IFIFO, "it is a named pipe, not a regular file"},
        {"out/socket.x_t", S_IFSOCK, "it is a socket, not a regular file"},
        {"out/folder.x_t", S_IFDIR, "it is a folder"},
    };
    const bool devices = makeNullDevice(at("out/device.x_t"));
    if (devices)
        cases.push_back(
            {"out/device.x_t", S_IFCHR, "it is a character device, not a regular file"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome result = run({"import", at("bracket.igs"), at(c.name)});
        EXPECT_EQ(result.exitCode, 1) << result;
        EXPECT_TRUE(
            contains(result.err, "vexlan: cannot write OUT " + at(c.name) + ": " + c.message))
            << result;
        EXPECT_EQ(typeOf(at(c.name)), c.type);
        EXPECT_FALSE(converted());
    }
    if (!devices) GTEST_SKIP() << "this user may not make a character device (mknod)";
}

TEST_F(CliFiles, ALogThatIsADeviceIsWrittenThroughAndAFolderIsRefused) {
    fs::create_directory(at("out/logs"));
    const Outcome folder =
        run({"import", at("bracket.igs"), at("out/b.x_t"), "--log", at("out/logs")});
    EXPECT_EQ(folder.exitCode, 1) << folder;
    EXPECT_TRUE(contains(folder.err, "cannot write the log " + at("out/logs") + ": it is a folder"))
        << folder;
    EXPECT_FALSE(converted());

    if (!makeNullDevice(at("out/log.dev")))
        GTEST_SKIP() << "this user may not make a character device (mknod)";
    const Outcome device =
        run({"import", at("bracket.igs"), at("out/b.x_t"), "--log", at("out/log.dev")});
    EXPECT_EQ(device.exitCode, 0) << device;
    EXPECT_TRUE(contains(device.out, "log: " + at("out/log.dev"))) << device;
    EXPECT_EQ(typeOf(at("out/log.dev")), S_IFCHR) << "the log stays a device";
}

// Opening a named pipe for reading waits for a writer, and /dev/zero reads
// without end: as option files or as IN they are refused at once.
TEST_F(CliFiles, NamedPipesAndDevicesAreNoInputs) {
    ASSERT_EQ(::mkfifo(at("pipe.opt").c_str(), 0644), 0);
    const struct {
        std::string file;
        const char* kind;
    } files[] = {
        {at("pipe.opt"), "it is a named pipe, not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const struct {
            std::vector<std::string> arguments;
            std::string role;
        } commands[] = {
            {{"opt-type", f.file}, "option file"},
            {{"options", "--file", f.file}, "option file"},
            {{"import", at("bracket.igs"), at("out/b.x_t"), "--options", f.file}, "option file"},
            {{"import", f.file, at("out/b.x_t"), "--format", "IGES"}, "IN"},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command.arguments.front());
            const Outcome result = run(command.arguments);
            EXPECT_EQ(result.exitCode, 1) << result;
            EXPECT_TRUE(contains(result.err, "vexlan: cannot read " + command.role + " " + f.file +
                                                 ": " + f.kind))
                << result;
            EXPECT_FALSE(converted());
        }
    }
    EXPECT_EQ(typeOf(at("pipe.opt")), S_IFIFO);
}

TEST_F(CliFiles, ASymbolicLinkAsTheOutputLeadsToTheFileThatIsWritten) {
    std::ofstream(at("out/real.x_t")) << "an earlier result";
    fs::create_symlink("real.x_t", at("out/link.x_t"));
    fs::create_symlink("later.x_t", at("out/dangling.x_t"));
    for (const char* link : {"out/link.x_t", "out/dangling.x_t"}) {
        SCOPED_TRACE(link);
        const Outcome result = run({"import", at("bracket.igs"), at(link)});
        EXPECT_EQ(result.exitCode, 0) << result;
        EXPECT_TRUE(contains(result.out, "into " + at(link) + " (Parasolid)")) << result;
        EXPECT_EQ(typeOf(at(link)), S_IFLNK) << "the link stays a link";
        EXPECT_EQ(readFile(at(link)), readFile(at("bracket.igs")));
    }
    EXPECT_EQ(readFile(at("out/real.x_t")), readFile(at("bracket.igs")));
    EXPECT_EQ(typeOf(at("out/later.x_t")), S_IFREG);
}

TEST_F(CliFiles, AnOutputThatExistedKeepsItsPermissions) {
    for (const fs::perms mode :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        std::ofstream(at("out/b.x_t")) << "an earlier result";
        fs::permissions(at("out/b.x_t"), mode);
        const Outcome result = run({"import", at("bracket.igs"), at("out/b.x_t")});
        EXPECT_EQ(result.exitCode, 0) << result;
        EXPECT_EQ(readFile(at("out/b.x_t")), readFile(at("bracket.igs")));
        EXPECT_EQ(fs::status(at("out/b.x_t")).permissions(), mode);
    }
}

// ---------------------------------------------------------------------------
// Folders that cannot be written

TEST_F(CliFiles, AFolderThatCannotBeWrittenIsRefusedBeforeConverting) {
    // A folder that no one may write, root included, and one that only its
    // owner may, for a tool run as an unprivileged user (as root through
    // setpriv, which gives up root for the run).
    fs::create_directory(at("ro"));
    fs::permissions(at("ro"), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> unprivileged;
    if (::geteuid() == 0)
        unprivileged = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    struct Folder {
        const char* what;
        std::string folder;
        std::vector<std::string> prefix;
    };
    std::vector<Folder> folders = {{"/proc", "/proc", {}}};
    // The unprivileged user must reach the tool, the library and the input
    // (a clone below root's own 0700 home is out of its reach); where it
    // cannot, /proc alone shows the check, and the log says why.
    if (run({"detect", at("bracket.igs")}, unprivileged).exitCode == 0)
        folders.push_back({"a folder of mode 0555", at("ro"), unprivileged});
    else
        std::cout << "[   NOTE   ] the 0555 folder is not tried: an unprivileged user cannot "
                     "reach the tool, its library or the input from here\n";
    for (const auto& f : folders) {
        SCOPED_TRACE(f.what);
        const std::string output = f.folder + "/b.x_t";
        Outcome result = run({"import", at("bracket.igs"), output}, f.prefix);
        EXPECT_EQ(result.exitCode, 1) << result;
        EXPECT_TRUE(contains(result.err, "vexlan: cannot write OUT " + output + ": its folder " +
                                             f.folder + " cannot be written ("))
            << result;
        EXPECT_FALSE(converted());

        const std::string log = f.folder + "/x.log";
        result = run({"import", at("bracket.igs"), at("out/b.x_t"), "--log", log}, f.prefix);
        EXPECT_EQ(result.exitCode, 1) << result;
        EXPECT_TRUE(contains(result.err, "vexlan: cannot write the log " + log + ": its folder " +
                                             f.folder + " cannot be written ("))
            << result;
        EXPECT_FALSE(contains(result.out, "log: ")) << result;
        EXPECT_FALSE(converted());
        EXPECT_FALSE(fs::exists(at("out/b.x_t")));
    }
}

// ---------------------------------------------------------------------------
// Stop requests during a conversion that lasts

class CliStops : public CliFiles {
protected:
    void SetUp() override {
        CliFiles::SetUp();
        // The translator stand-in waits this long before each progress report.
        setEnvironment("SPAX_STANDIN_PROGRESS_DELAY", "1000");
        output = at("out/b.x_t");
        partial = output + ".partial";
    }

    // Starts an import and waits until the translator writes its copy.
    pid_t startLongImport() {
        const pid_t child = start({"import", at("bracket.igs"), output});
        EXPECT_TRUE(waitForFile(child, partial)) << "the conversion ended before it wrote";
        return child;
    }

    std::string output;
    std::string partial;
};

TEST_F(CliStops, EachStopRequestStopsTheConversionAndRemovesItsOutput) {
    const struct {
        int signal;
        const char* name;
    } requests[] = {{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "Ctrl-C"}};
    for (const auto& request : requests) {
        SCOPED_TRACE(request.name);
        const pid_t child = startLongImport();
        ::kill(child, request.signal);
        const Outcome result = finish(child);
        EXPECT_EQ(result.exitCode, 3) << result;
        EXPECT_TRUE(contains(result.err, "vexlan: import of " + at("bracket.igs") + " stopped by " +
                                             request.name))
            << result;
        EXPECT_FALSE(fs::exists(output));
        EXPECT_FALSE(fs::exists(partial));
    }
}

// Two requests of different kinds, since two of one kind that arrive
// together count as one. Which of the two the system hands over first is
// its own matter: the second one ends the tool, as nobody catching it would.
TEST_F(CliStops, ASecondRequestRemovesTheOutputAndItsPartialCopyAndEndsTheToolAtOnce) {
    const pid_t child = startLongImport();
    ::kill(child, SIGTERM);
    ::kill(child, SIGHUP);
    const Outcome result = finish(child);
    EXPECT_TRUE(result.signal == SIGTERM || result.signal == SIGHUP) << result;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_FALSE(fs::exists(partial));

    // An output that was there before is no output of this run: it stays.
    std::ofstream(output) << "an earlier result";
    const pid_t again = startLongImport();
    ::kill(again, SIGINT);
    ::kill(again, SIGTERM);
    const Outcome second = finish(again);
    EXPECT_TRUE(second.signal == SIGINT || second.signal == SIGTERM) << second;
    EXPECT_EQ(readFile(output), "an earlier result");
    EXPECT_FALSE(fs::exists(partial));
}

// ---------------------------------------------------------------------------
// The progress line

TEST_F(CliFiles, TheProgressLineFitsA60ColumnTerminalAndIsRedrawnInPlace) {
    const std::string input =
        at("a-model-whose-name-is-far-too-long-for-a-progress-line-of-sixty-columns.igs");
    fs::copy_file(at("bracket.igs"), input);
    winsize size{};
    size.ws_col = 60;
    size.ws_row = 24;
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only standard error is the terminal; the report goes to a file.
        const int out = ::open(at("stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDOUT_FILENO);
        std::string tool = VEXLAN_TOOL;
        std::string command = "import";
        std::string in = input;
        std::string target = at("out/b.x_t");
        char* argv[] = {tool.data(), command.data(), in.data(), target.data(), nullptr};
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    std::string shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(got));
    ::close(terminal);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << shown;

    EXPECT_EQ(shown.find('\n'), std::string::npos) << "one line, redrawn: " << shown;
    EXPECT_TRUE(contains(shown, "100%")) << shown;
    EXPECT_TRUE(contains(shown, "importing a-mode")) << shown;
    EXPECT_TRUE(contains(shown, "...")) << "the name loses its middle: " << shown;
    std::size_t draws = 0;
    for (std::size_t at = 0, next; at < shown.size(); at = next + 1) {
        next = shown.find('\r', at);
        if (next == std::string::npos) next = shown.size();
        EXPECT_LT(next - at, 60u) << '"' << shown.substr(at, next - at) << '"';
        ++draws;
    }
    EXPECT_GE(draws, 3u) << shown;
}

} // namespace
