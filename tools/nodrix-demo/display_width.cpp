#include "display_width.h"

#include "os/text.h"

#include <algorithm>
#include <iterator>

namespace demo {

namespace {

// Code points from `first` to `last`, both included.
struct Range {
    char32_t first;
    char32_t last;
};

// Characters that take no column of their own, in order.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F},   // combining diacritical marks
    {0x0483, 0x0489},   // combining Cyrillic
    {0x0591, 0x05BD},   // Hebrew points
    {0x0610, 0x061A},   // Arabic marks
    {0x064B, 0x065F},   // Arabic vowel signs
    {0x0E31, 0x0E31},   // Thai vowel sign
    {0x0E34, 0x0E3A},   // Thai vowel signs
    {0x0E47, 0x0E4E},   // Thai tone marks
    {0x1AB0, 0x1AFF},   // combining diacritical marks extended
    {0x1DC0, 0x1DFF},   // combining diacritical marks supplement
    {0x200B, 0x200F},   // zero-width space and joiners, direction marks
    {0x202A, 0x202E},   // direction embeddings
    {0x2060, 0x2064},   // word joiner and invisible operators
    {0x20D0, 0x20FF},   // combining marks for symbols
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFE20, 0xFE2F},   // combining half marks
    {0xFEFF, 0xFEFF},   // byte-order mark
    {0xE0100, 0xE01EF}, // variation selectors supplement
};

// Characters that take two columns (East Asian wide and fullwidth), in order.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   // Hangul Jamo initials
    {0x231A, 0x231B},   // watch, hourglass
    {0x2329, 0x232A},   // angle brackets
    {0x2E80, 0x303E},   // CJK radicals, ideographic description, CJK punctuation
    {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility Jamo, CJK letters
    {0x3400, 0x4DBF},   // CJK ideographs extension A
    {0x4E00, 0x9FFF},   // CJK ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xA960, 0xA97F},   // Hangul Jamo extended A
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   // vertical forms
    {0xFE30, 0xFE6F},   // CJK compatibility and small forms
    {0xFF00, 0xFF60},   // fullwidth forms
    {0xFFE0, 0xFFE6},   // fullwidth signs
    {0x1F300, 0x1F64F}, // pictographs and emoticons
    {0x1F900, 0x1F9FF}, // supplemental pictographs
    {0x20000, 0x2FFFD}, // CJK ideographs extensions B to F
    {0x30000, 0x3FFFD}, // CJK ideographs extension G and beyond
};

template <std::size_t N> bool isIn(const Range (&ranges)[N], char32_t c) {
    const auto after = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                        [](char32_t value, const Range& r) { return value < r.first; });
    return after != std::begin(ranges) && c <= std::prev(after)->last;
}

std::size_t columnsOf(char32_t c) {
    if (isIn(kZeroWidth, c)) return 0;
    return isIn(kWide, c) ? 2 : 1;
}

} // namespace

std::size_t DisplayWidth(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const os::Utf8Sequence sequence = os::readUtf8(utf8, at);
        if (sequence.length == 0) { // a stray byte
            ++width;
            ++at;
            continue;
        }
        width += columnsOf(sequence.codePoint);
        at += sequence.length;
    }
    return width;
}

std::string PadToWidth(std::string_view utf8, std::size_t width) {
    std::string padded(utf8);
    const std::size_t used = DisplayWidth(utf8);
    if (used < width) padded.append(width - used, ' ');
    return padded;
}

} // namespace demo
