// How the demonstration shows a file's size, and whether that size is shown
// in the colour for large files. Both come from the one rounded figure that
// is shown, so the text, the colour and the legend never disagree.
#ifndef NODRIX_DEMO_SHOWN_SIZE_H
#define NODRIX_DEMO_SHOWN_SIZE_H

#include <cstdint>
#include <string>

namespace demo {

struct ShownSize {
    std::string text; // "882 B", "2.0 kB"
    bool large;       // shown in the colour for large files
};

// Below 1024 bytes the number of bytes ("882 B"); from there kilobytes of
// 1024 bytes, rounded to one decimal ("2.0 kB" for 2006 bytes). Large when
// the figure shown is LargeSizeLegend() or more.
ShownSize ShowSize(std::uintmax_t bytes);

// The smallest size shown in the colour for large files, as it is shown:
// "2.0 kB".
std::string LargeSizeLegend();

} // namespace demo

#endif // NODRIX_DEMO_SHOWN_SIZE_H
