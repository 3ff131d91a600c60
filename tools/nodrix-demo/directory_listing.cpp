#include "directory_listing.h"

#include <algorithm>
#include <system_error>

namespace demo {

namespace fs = std::filesystem;

namespace {

std::string utf8Name(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

bool isShown(const std::string& name) { return !name.empty() && name.front() != '.'; }

struct Child {
    fs::path path;
    std::string name;
    bool isDirectory;
};

// The visible children of `directory`, directories first, each group by name.
std::vector<Child> sortedChildren(const fs::path& directory) {
    std::vector<Child> children;
    for (const auto& item : fs::directory_iterator(directory)) {
        std::string name = utf8Name(item.path());
        if (!isShown(name)) continue;
        std::error_code ignored;
        children.push_back({item.path(), std::move(name), item.is_directory(ignored)});
    }
    std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
        if (a.isDirectory != b.isDirectory) return a.isDirectory;
        return a.name < b.name;
    });
    return children;
}

// Whether `directory` holds an entry that a listing would show.
bool holdsEntries(const fs::path& directory) {
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (isShown(utf8Name(it->path()))) return true;
    }
    return false;
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(file, unknown);
    return unknown ? 0 : size;
}

// Walks the tree once: lists entries while there is room, counts them all.
class Walk {
public:
    explicit Walk(const ListingLimits& limits) : limits_(limits) {}

    // Lists or counts the entries of `directory`, on `level`, below the
    // entry `parent`. Returns true when every one of them was listed.
    bool Directory(const fs::path& directory, const std::string& prefix, int level,
                   std::ptrdiff_t parent) {
        bool complete = true;
        for (const Child& child : sortedChildren(directory)) {
            if (!Count()) return false;
            if (listing_.entries.size() >= limits_.maxEntries) {
                complete = false;
                if (child.isDirectory) Opened(child.path, prefix + child.name + "/", level, -1);
                continue;
            }
            Entry entry;
            entry.name = child.name;
            entry.relativePath = prefix + child.name;
            entry.isDirectory = child.isDirectory;
            entry.size = child.isDirectory ? 0 : sizeOf(child.path);
            entry.level = level;
            entry.parent = parent;
            listing_.entries.push_back(std::move(entry));
            if (child.isDirectory) {
                const auto index = static_cast<std::ptrdiff_t>(listing_.entries.size() - 1);
                const bool all = Opened(child.path, listing_.entries.back().relativePath + "/",
                                        level, index);
                listing_.entries[static_cast<std::size_t>(index)].cut = !all;
            }
        }
        return complete;
    }

    Listing Result() { return std::move(listing_); }

private:
    // The subdirectory `directory` of an entry on `level` (listed as `index`,
    // or -1 when it is only counted): its entries, on the next level when
    // there is one. True when all of them were listed.
    bool Opened(const fs::path& directory, const std::string& prefix, int level,
                std::ptrdiff_t index) {
        if (level + 1 >= limits_.maxLevels) {
            const bool holds = holdsEntries(directory);
            listing_.deeperLevelsLeftOut = listing_.deeperLevelsLeftOut || holds;
            return !holds;
        }
        try {
            return Directory(directory, prefix, level + 1, index);
        } catch (const fs::filesystem_error&) {
            return true; // what cannot be read is listed without entries
        }
    }

    // Counts one entry; false when the count has reached its limit.
    bool Count() {
        if (listing_.found >= limits_.maxCounted) {
            listing_.foundAll = false;
            return false;
        }
        ++listing_.found;
        return true;
    }

    const ListingLimits& limits_;
    Listing listing_;
};

std::string entries(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

} // namespace

Listing ListDirectory(const fs::path& root, const ListingLimits& limits) {
    Walk walk(limits);
    const bool all = walk.Directory(root, "", 0, -1);
    Listing listing = walk.Result();
    listing.rootCut = !all;
    return listing;
}

std::string Summary(const Listing& listing) {
    if (listing.found == 0 && listing.foundAll) return "the directory holds nothing to list";
    std::string line = std::to_string(listing.entries.size()) + " of " +
                       (listing.foundAll ? "" : "over ") + entries(listing.found) + " shown";
    if (listing.deeperLevelsLeftOut) line += "; deeper levels left out";
    return line;
}

} // namespace demo
