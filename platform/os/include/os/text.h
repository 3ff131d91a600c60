// Text conversion between the encodings the code meets:
//   * wide texts (wchar_t): UTF-16 units where wchar_t has 16 bits (Windows),
//     one code point each where it has 32;
//   * UTF-16 units (char16_t), the tree-list component's strings;
//   * UTF-8 bytes, for files, messages and terminals;
//   * JSON strings of arbitrary bytes.
//
// Every conversion decodes with forEachCodePoint or readUtf8 and encodes
// with appendUtf16 or appendUtf8; what becomes of a character that the
// target cannot hold is the encoder's rule:
//   * UTF-16 and wide texts keep a lone surrogate as the one unit it is, so
//     that nothing a Windows caller can pass is lost; a value above U+10FFFF
//     cannot be written in UTF-16 and is refused with a std::range_error;
//   * UTF-8 writes U+FFFD for a lone surrogate and for a value above
//     U+10FFFF;
//   * reading UTF-8 gives U+FFFD for every byte that is not part of a valid
//     sequence.
#ifndef OS_TEXT_H
#define OS_TEXT_H

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace os {

// What stands for a character that cannot be read or written.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

inline constexpr bool isHighSurrogate(char32_t value) { return value >= 0xD800 && value <= 0xDBFF; }
inline constexpr bool isLowSurrogate(char32_t value) { return value >= 0xDC00 && value <= 0xDFFF; }

// Calls `visit` with each code point of `units`, a text of UTF-16 units
// (std::u16string, a wide text, or a view of either). A high surrogate
// directly followed by a low one gives the code point of the pair; any other
// unit gives its own value, taken as unsigned. A lone surrogate, or in a
// 32-bit wchar_t a value above U+10FFFF, thus reaches `visit` as it is, and
// the encoder decides what becomes of it.
template <class Units, class Visit> void forEachCodePoint(const Units& units, Visit&& visit) {
    using Unit = typename Units::value_type;
    const auto valueAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<std::make_unsigned_t<Unit>>(units[i]));
    };
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = valueAt(i);
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(valueAt(i + 1))) {
            const char32_t low = valueAt(++i);
            visit(char32_t{0x10000} + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            visit(unit);
        }
    }
}

// Appends `codePoint` to `out` (a std::u16string, or a std::wstring where
// wchar_t has 16 bits) as UTF-16: one unit up to U+FFFF, a lone surrogate
// value included, and a surrogate pair above. A std::range_error above
// U+10FFFF, which UTF-16 cannot hold.
template <class Units> void appendUtf16(Units& out, char32_t codePoint) {
    using Unit = typename Units::value_type;
    static_assert(sizeof(Unit) == 2, "UTF-16 units have 16 bits");
    if (codePoint <= 0xFFFF) {
        out += static_cast<Unit>(codePoint);
    } else if (codePoint <= 0x10FFFF) {
        const char32_t offset = codePoint - 0x10000;
        out += static_cast<Unit>(0xD800 + (offset >> 10));
        out += static_cast<Unit>(0xDC00 + (offset & 0x3FF));
    } else {
        throw std::range_error("the text holds a character outside Unicode (code " +
                               std::to_string(static_cast<std::uint32_t>(codePoint)) + ")");
    }
}

// Appends `codePoint` as UTF-8. A lone surrogate value or a value above
// U+10FFFF, which UTF-8 cannot hold, is written as U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

// The valid UTF-8 sequence that begins at text[at]: its code point and its
// length in bytes. The length is 0 when the bytes there form none: a byte
// that cannot begin a sequence, a sequence cut short or interrupted, an
// overlong form, a surrogate or a value above U+10FFFF.
struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;
};
Utf8Sequence readUtf8(std::string_view text, std::size_t at);

// Whole texts, by the rules above.
std::u16string wideToUtf16(std::wstring_view text);  // a std::range_error above U+10FFFF
std::wstring utf16ToWide(std::u16string_view units); // lone surrogates kept
std::string utf16ToUtf8(std::u16string_view units);
std::string wideToUtf8(std::wstring_view text);
std::wstring utf8ToWide(std::string_view text);

// `bytes` as a JSON string, quotes included: valid UTF-8 passes through, the
// characters JSON forbids are escaped, and any other byte is read as a
// Latin-1 character (\u00XX), so that every output is valid JSON in UTF-8.
std::string jsonString(std::string_view bytes);

} // namespace os

#endif // OS_TEXT_H
