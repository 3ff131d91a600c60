#include "shown_size.h"

namespace demo {

namespace {

constexpr std::uintmax_t kKilobyte = 1024;
// Sizes shown as this many tenths of a kilobyte or more are large.
constexpr std::uintmax_t kLargeTenths = 20;
// A size shown in bytes is below one kilobyte, and never large.
static_assert(kLargeTenths >= 10);

// `tenths` of a kilobyte as shown: "2.0 kB".
std::string kilobytes(std::uintmax_t tenths) {
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + " kB";
}

} // namespace

ShownSize ShowSize(std::uintmax_t bytes) {
    if (bytes < kKilobyte) return {std::to_string(bytes) + " B", false};
    // Tenths of a kilobyte, rounded half up, without overflowing.
    const std::uintmax_t tenths =
        bytes / kKilobyte * 10 + (bytes % kKilobyte * 10 + kKilobyte / 2) / kKilobyte;
    return {kilobytes(tenths), tenths >= kLargeTenths};
}

std::string LargeSizeLegend() { return kilobytes(kLargeTenths); }

} // namespace demo
