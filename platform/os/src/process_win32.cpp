// The process on Windows.
#include "os/process.h"

#include <io.h>
#include <string>
#include <windows.h>

namespace os {

// A result as long as the buffer means the name was cut short, so the buffer doubles and the call
// is tried again: 260, then 520, then 1040, until the length is shorter.
std::filesystem::path executablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            return std::filesystem::path(buffer);
        }
        buffer.resize(buffer.size() * 2); // truncated: try a larger buffer
    }
}

bool isTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

int terminalColumns(std::FILE* stream) {
    const auto console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    CONSOLE_SCREEN_BUFFER_INFO information{};
    if (console == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console, &information))
        return 0;
    // The width is that of the console's visible window, counted inclusively: Left 0 and Right 119
    // give 120.
    return information.srWindow.Right - information.srWindow.Left + 1;
}

} // namespace os
