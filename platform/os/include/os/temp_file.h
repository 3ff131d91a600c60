// Temporary files: the one seam between the code that needs a private
// scratch file and the platform's way of making one safely.
#ifndef OS_TEMP_FILE_H
#define OS_TEMP_FILE_H

#include <string>

namespace os {

// Creates a new, empty file in the temporary directory (TMPDIR or /tmp off
// Windows, the user's temporary folder on it) whose name begins with
// `prefix` and ends in random characters, readable and writable by the
// current user only. The name is reserved by the file's creation, so no
// other process can slip in between. Returns the path, or the empty text
// when no file could be made. Remove it with os::removeFile (os/files.h),
// which removes whatever name this makes, however long.
std::string createTemporaryFile(const std::string& prefix);

// The same in `directory`; when no file can be made there, the empty text,
// with `failure` saying why.
std::string createTemporaryFileIn(const std::string& directory, const std::string& prefix,
                                  std::string& failure);

} // namespace os

#endif // OS_TEMP_FILE_H
