/*
 * Gives the system's message for a Win32 error code, trimmed of its trailing line end, or the
 * code's number when the system has no text.
 */
#include "windows_error.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace os::windows {

std::string errorText(unsigned long code) {
    char buffer[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, buffer, sizeof buffer, nullptr);
    // When FormatMessageA fails it returns a length of 0, which leaves the message empty and so
    // picks the numeric fallback.
    std::string message(buffer, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

std::string lastErrorText() { return errorText(GetLastError()); }

} // namespace os::windows
