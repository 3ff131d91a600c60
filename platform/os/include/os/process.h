// The running process and its surroundings: its own file, whether a stream
// is a terminal and how wide it is (POSIX off Windows, the Win32 API on it).
#ifndef OS_PROCESS_H
#define OS_PROCESS_H

#include <cstdio>
#include <filesystem>

namespace os {

// The running program's own file, or an empty path when the system cannot
// tell.
std::filesystem::path executablePath();

// True when `stream` writes to an interactive terminal (a console on
// Windows), false for files and pipes.
bool isTerminal(std::FILE* stream);

// The number of columns of the terminal that `stream` writes to, as it is
// now; 0 when the stream is no terminal or the system cannot tell.
int terminalColumns(std::FILE* stream);

} // namespace os

#endif // OS_PROCESS_H
