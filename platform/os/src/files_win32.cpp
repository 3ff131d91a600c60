// Files by name with wide-character Win32 calls on long-path forms, handed
// to the C runtime as streams.
#include "os/files.h"

#include "windows_error.h"
#include "windows_path.h"

#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace os {

namespace {

// Every refusal of openRegularFile has this shape: no stream, a size of 0, and only the failure
// text set.
RegularFile refused(std::string failure) {
    RegularFile result;
    result.failure = std::move(failure);
    return result;
}

// A stream over an open handle; the stream owns the handle from then on.
// Null, with the handle closed, when the runtime cannot take it.
std::FILE* streamOver(HANDLE handle, int flags, const char* mode) {
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (descriptor < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* const file = _fdopen(descriptor, mode);
    // Once the runtime holds the descriptor, closing it also closes the handle, so the handle is
    // not closed separately here.
    if (file == nullptr) _close(descriptor);
    return file;
}

// Other opens may read, write or delete the file while this one holds it, so these opens do not
// lock other users out.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

// Attributes tell only folders from everything else. Any other existing name counts as Regular
// unless namesDevice matched it first, and an empty long path counts as None.
FileKind fileKind(const std::string& path) {
    if (windows::namesDevice(path)) return FileKind::CharacterDevice;
    const std::wstring name = windows::longPath(path);
    const DWORD attributes =
        name.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::None;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder : FileKind::Regular;
}

RegularFile openRegularFile(const std::string& path) {
    // First by name: a device is never opened at all.
    if (windows::namesDevice(path)) return refused("it is a device, not a regular file");
    const std::wstring name = windows::longPath(path);
    // An empty long path is refused with the thread's last error text.
    if (name.empty()) return refused(windows::lastErrorText());
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return refused(windows::lastErrorText());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return refused("it is a folder, not a regular file");

    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return refused(windows::lastErrorText());
    // Again on what was opened: a file on a disk, not a folder.
    BY_HANDLE_FILE_INFORMATION information{};
    // GetFileType is checked first, so a handle that is not on a disk is closed before its
    // information is ever asked for.
    if (GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(handle);
        return refused("it is not a regular file");
    }
    std::FILE* const file = streamOver(handle, _O_RDONLY | _O_BINARY, "rb");
    if (file == nullptr) return refused("it cannot be opened");
    // Unbuffered, so each read goes straight to the handle, as the header promises.
    std::setvbuf(file, nullptr, _IONBF, 0);
    RegularFile result;
    result.file = file;
    // The size is the 64-bit value of the two 32-bit halves taken from the opened handle; a high
    // part of 1 and a low part of 5 give 4294967301 bytes.
    result.size =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    return result;
}

std::FILE* createTextFile(const std::string& path, std::string& failure) {
    const std::wstring name = windows::longPath(path);
    // CREATE_ALWAYS empties an existing file or makes a new one, and the handle can only write.
    const HANDLE handle = name.empty()
                              ? INVALID_HANDLE_VALUE
                              : CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = windows::lastErrorText();
        return nullptr;
    }
    // _O_TEXT with mode "w" makes the runtime write each "\n" as a CR LF pair.
    std::FILE* const file = streamOver(handle, _O_WRONLY | _O_TEXT, "w");
    if (file == nullptr) failure = "it cannot be opened";
    return file;
}

bool removeFile(const std::string& path) {
    const std::wstring name = windows::longPath(path);
    // This uses the same long-path form as createTextFile, so a file created there by any name can
    // be removed here. An empty name gives false without a call.
    return !name.empty() && DeleteFileW(name.c_str()) != 0;
}

} // namespace os
