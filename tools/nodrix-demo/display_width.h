// How many columns of a terminal a UTF-8 text takes, so that the
// demonstration's tables line up whatever the names hold.
#ifndef NODRIX_DEMO_DISPLAY_WIDTH_H
#define NODRIX_DEMO_DISPLAY_WIDTH_H

#include <cstddef>
#include <string>
#include <string_view>

namespace demo {

// The columns `utf8` takes: 2 for each East Asian wide or fullwidth
// character (ideographs, kana, Hangul, fullwidth forms, pictographs), none
// for combining marks, zero-width spaces and joiners, variation selectors
// and the byte-order mark, 1 for any other character, and 1 for each byte
// that is not part of a valid sequence (a terminal shows a replacement
// character there).
std::size_t DisplayWidth(std::string_view utf8);

// `utf8` followed by as many blanks as make it `width` columns wide; `utf8`
// as it is when it is as wide or wider.
std::string PadToWidth(std::string_view utf8, std::size_t width);

} // namespace demo

#endif // NODRIX_DEMO_DISPLAY_WIDTH_H
