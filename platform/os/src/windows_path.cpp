// The forms of a Windows path (see windows_path.h).
#include "windows_path.h"

#include <algorithm>
#include <cctype>
#include <windows.h>

namespace os::windows {

namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// Names that lead to a device in every folder, whatever follows a dot.
constexpr std::string_view kReservedNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM1", "COM2",
    "COM3", "COM4", "COM5", "COM6", "COM7",   "COM8",    "COM9", "LPT1",
    "LPT2", "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7",    "LPT8", "LPT9",
};

// The last component of `path` up to its first dot, without the blanks that
// the system drops at its end ("NUL .txt" is NUL too).
std::string_view deviceStem(std::string_view path) {
    const auto slash = std::find_if(path.rbegin(), path.rend(), isSeparator);
    std::string_view name = path.substr(static_cast<std::size_t>(path.rend() - slash));
    if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2); // "C:NUL"
    name = name.substr(0, name.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return name;
}

// "\\.\" or "\\?\" in any mix of separators; the text after it.
bool afterNamespacePrefix(std::string_view path, char mark, std::string_view& rest) {
    if (path.size() < 4 || !isSeparator(path[0]) || !isSeparator(path[1]) || path[2] != mark ||
        !isSeparator(path[3]))
        return false;
    rest = path.substr(4);
    return true;
}

} // namespace

std::wstring widePath(const std::string& path) {
    if (path.empty()) return {};
    const UINT codePage = AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    const int length =
        MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                        length);
    return wide;
}

std::wstring longPath(const std::string& path) {
    const std::wstring wide = widePath(path);
    if (wide.empty()) return {};
    if (wide.compare(0, kLongPrefix.size(), kLongPrefix) == 0) return wide;
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return {};
    full.resize(length);
    if (full.size() >= 2 && full[0] == L'\\' && full[1] == L'\\')
        return std::wstring(kLongUncPrefix) + full.substr(2); // \\server\share
    return std::wstring(kLongPrefix) + full;
}

bool namesDevice(std::string_view path) {
    std::string_view rest;
    if (afterNamespacePrefix(path, '.', rest)) return true;
    if (afterNamespacePrefix(path, '?', rest)) {
        // Only a drive, a share or a volume is a file system; anything else
        // in that namespace is a device.
        const bool drive =
            rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':';
        const bool share =
            rest.size() >= 4 && upper(rest.substr(0, 3)) == "UNC" && isSeparator(rest[3]);
        const bool volume = upper(rest.substr(0, 7)) == "VOLUME{";
        if (!drive && !share && !volume) return true;
    }
    const std::string stem = upper(deviceStem(path));
    return std::find(std::begin(kReservedNames), std::end(kReservedNames), stem) !=
           std::end(kReservedNames);
}

} // namespace os::windows
