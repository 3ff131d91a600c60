// The forms of a Windows path that the file calls need: the wide-character
// text, the long-path form, and whether a name leads to a device rather
// than to a file. Used by the Windows implementations only.
#ifndef OS_WINDOWS_PATH_H
#define OS_WINDOWS_PATH_H

#include <string>
#include <string_view>

namespace os::windows {

// `path` as the narrow file calls read it (the ANSI code page).
std::wstring widePath(const std::string& path);

// The long-path form of `path` ("\\?\C:\folder\file" or, for a share,
// "\\?\UNC\server\share\file"): absolute, with its separators and dots resolved, so that
// the wide file calls take it beyond 259 characters. A path already in
// that form is kept as it is. Empty when the system cannot resolve it.
std::wstring longPath(const std::string& path);

// True when `path` names a device instead of a file: a reserved device name
// (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1 to COM9, LPT1 to LPT9, in any
// letter case, with or without an extension, in any folder) or a path in
// the device namespace (\\.\pipe\name, \\.\COM1, \\?\GLOBALROOT\...).
// "\\?\C:\..." and "\\?\UNC\..." are ordinary long file paths.
bool namesDevice(std::string_view path);

} // namespace os::windows

#endif // OS_WINDOWS_PATH_H
