#include "os/files.h"

#include <iterator>

namespace os {

namespace {

// By FileKind, in the order of its declaration.
constexpr const char* kNames[] = {
    "nothing",        "a regular file", "a folder",       "a named pipe", "a character device",
    "a block device", "a socket",       "something else",
};

} // namespace

const char* fileKindName(FileKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kNames) ? kNames[index] : "something else";
}

} // namespace os
