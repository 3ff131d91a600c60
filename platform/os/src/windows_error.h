// The system's own text for a Win32 error code. Used by the Windows
// implementations only.
#ifndef OS_WINDOWS_ERROR_H
#define OS_WINDOWS_ERROR_H

#include <string>

namespace os::windows {

// The message of `code` (a GetLastError value) without its line end, or "error <code>" when the
// system has none.
std::string errorText(unsigned long code);

// errorText of the calling thread's last error.
std::string lastErrorText();

} // namespace os::windows

#endif // OS_WINDOWS_ERROR_H
