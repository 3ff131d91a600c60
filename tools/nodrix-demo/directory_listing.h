// A directory listing in a fixed order, for filling the tree, and what the
// listing's limits left out.
#ifndef NODRIX_DEMO_DIRECTORY_LISTING_H
#define NODRIX_DEMO_DIRECTORY_LISTING_H

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct Entry {
    std::string name;         // the file name, UTF-8
    std::string relativePath; // from the listed directory, with '/' between parts
    bool isDirectory = false;
    std::uintmax_t size = 0;    // bytes; 0 for a directory
    int level = 0;              // 0 for an entry of the listed directory itself
    std::ptrdiff_t parent = -1; // index of the containing entry; -1 at level 0
    bool cut = false;           // a directory that holds more than the listing shows
};

struct ListingLimits {
    std::size_t maxEntries = 40; // entries listed at most
    int maxLevels = 3;           // levels listed: 1 is the directory's own entries
    // Entries counted at most, listed or not: beyond, the count says "over".
    std::size_t maxCounted = 100000;
};

struct Listing {
    std::vector<Entry> entries;
    // Every entry of the levels listed, shown or not (at most maxCounted).
    std::size_t found = 0;
    bool foundAll = true;            // false: counting stopped at maxCounted
    bool rootCut = false;            // some of the directory's own entries are left out
    bool deeperLevelsLeftOut = false; // a directory on the last level holds entries
};

// The entries below `root`, depth first: each directory right before its
// own entries. Within a directory, subdirectories come first, then files,
// each group sorted by name byte for byte, so that the listing is the same
// on every run. Names starting with '.' are left out. The listing stops at
// maxEntries and goes maxLevels deep; entries past maxEntries are still
// counted. Every directory that holds more than is listed is marked `cut`
// (`rootCut` for `root` itself): one whose entries were stopped at
// maxEntries, and one on the last level that holds entries. A
// subdirectory that cannot be read is listed without entries. A
// std::filesystem::filesystem_error when `root` cannot be read.
Listing ListDirectory(const std::filesystem::path& root, const ListingLimits& limits);

// One line on what the listing shows of what it found, such as
// "40 of 244 entries shown; deeper levels left out", or that there was
// nothing to show.
std::string Summary(const Listing& listing);

} // namespace demo

#endif // NODRIX_DEMO_DIRECTORY_LISTING_H
