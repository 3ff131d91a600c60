// Text conversion: every conversion of the module, over one table of cases.
#include "os/text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Each value selects exactly one call in convert below; a conversion and its way back are separate
// rows of the table, so a round trip is never taken for granted.
enum class Conversion { WideToUtf16, Utf16ToWide, Utf16ToUtf8, WideToUtf8, Utf8ToWide, Json };

// The width of wchar_t that a case is written for; most hold for both.
enum class Wide { Any, Bits16, Bits32 };
// Fixed at compile time from sizeof(wchar_t): 2 bytes gives Bits16, any other size Bits32. A build
// therefore runs the Any rows plus the rows of its own width, and never both forms of a
// width-dependent case.
constexpr Wide kWideHere = sizeof(wchar_t) == 2 ? Wide::Bits16 : Wide::Bits32;

// Texts are written as the numbers of their units (bytes, UTF-16 units or
// wchar_t values), one char32_t each, so that any unit can be written down.
// A hex escape ends at the first character that is no hex digit, hence the
// split literals.
struct Case {
    const char* what;
    Conversion conversion;
    std::u32string input;
    std::u32string expected; // unused when the input is refused
    Wide wide = Wide::Any;
    bool refused = false; // with a std::range_error
};

// The same literal means bytes in a UTF-8 or Json row and code units in a UTF-16 or wchar_t row,
// because textOf narrows each number to the unit type the row's conversion takes.
const Case kCases[] = {
    // Plain text.
    {"nothing", Conversion::Utf16ToUtf8, U"", U""},
    {"Latin-1 and the euro sign", Conversion::Utf16ToUtf8,
     U"Gr\xF6\xDF"
     U"e \x20AC",
     U"Gr\xC3\xB6\xC3\x9F"
     U"e \xE2\x82\xAC"},
    {"UTF-8 of 1, 2 and 3 bytes", Conversion::Utf8ToWide,
     U"Gr\xC3\xB6\xC3\x9F"
     U"e \xE2\x82\xAC",
     U"Gr\xF6\xDF"
     U"e \x20AC"},
    {"a NUL is a character like any other",
     Conversion::WideToUtf16,
     {U'a', 0, U'b'},
     {U'a', 0, U'b'}},

    // Surrogate pairs.
    {"a pair is one code point in UTF-8", Conversion::Utf16ToUtf8, U"a\xD83D\xDE00",
     U"a\xF0\x9F\x98\x80"},
    {"a pair is one wchar_t of 32 bits", Conversion::Utf16ToWide, U"\xD83D\xDE00", U"\x1F600",
     Wide::Bits32},
    {"a pair stays a pair in wchar_t of 16 bits", Conversion::Utf16ToWide, U"\xD83D\xDE00",
     U"\xD83D\xDE00", Wide::Bits16},
    {"a wchar_t above U+FFFF becomes a pair", Conversion::WideToUtf16, U"\x1F600!",
     U"\xD83D\xDE00!", Wide::Bits32},
    {"the last code point becomes the last pair", Conversion::WideToUtf16, U"\x10FFFF",
     U"\xDBFF\xDFFF", Wide::Bits32},
    {"a pair of wchar_t stays a pair", Conversion::WideToUtf16, U"\xD83D\xDE00", U"\xD83D\xDE00"},
    {"a pair of wchar_t is one code point in UTF-8", Conversion::WideToUtf8, U"\xD83D\xDE00",
     U"\xF0\x9F\x98\x80"},
    {"a wchar_t above U+FFFF in UTF-8", Conversion::WideToUtf8, U"\x1F600", U"\xF0\x9F\x98\x80",
     Wide::Bits32},
    {"4 bytes of UTF-8 are one wchar_t of 32 bits", Conversion::Utf8ToWide, U"\xF0\x9F\x98\x80",
     U"\x1F600", Wide::Bits32},
    {"4 bytes of UTF-8 are a pair of 16-bit wchar_t", Conversion::Utf8ToWide, U"\xF0\x9F\x98\x80",
     U"\xD83D\xDE00", Wide::Bits16},

    // Lone surrogates.
    {"a lone surrogate is U+FFFD in UTF-8", Conversion::Utf16ToUtf8, U"x\xD800y",
     U"x\xEF\xBF\xBDy"},
    {"a pair the wrong way round is two lone surrogates", Conversion::Utf16ToUtf8, U"\xDE00\xD83D",
     U"\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"a high surrogate at the end", Conversion::Utf16ToUtf8, U"a\xD83D", U"a\xEF\xBF\xBD"},
    {"a lone surrogate of wchar_t is U+FFFD in UTF-8", Conversion::WideToUtf8, U"x\xDFFF",
     U"x\xEF\xBF\xBD"},
    {"lone surrogates stay themselves in wchar_t", Conversion::Utf16ToWide, U"x\xD800y\xDFFF",
     U"x\xD800y\xDFFF"},
    {"and come back as themselves", Conversion::WideToUtf16, U"x\xD800y\xDFFF", U"x\xD800y\xDFFF"},
    {"an encoded surrogate is no UTF-8", Conversion::Utf8ToWide, U"\xED\xA0\x80",
     U"\xFFFD\xFFFD\xFFFD"},

    // Values above U+10FFFF.
    {"UTF-16 cannot hold a value above U+10FFFF", Conversion::WideToUtf16, U"a\x110000", U"",
     Wide::Bits32, true},
    {"nor a negative wchar_t", Conversion::WideToUtf16, U"\xFFFFFFFF", U"", Wide::Bits32, true},
    {"in UTF-8 it is U+FFFD", Conversion::WideToUtf8, U"a\x110000", U"a\xEF\xBF\xBD", Wide::Bits32},
    {"UTF-8 beyond U+10FFFF is no UTF-8", Conversion::Utf8ToWide, U"\xF4\x90\x80\x80",
     U"\xFFFD\xFFFD\xFFFD\xFFFD"},

    // Invalid UTF-8: each byte that is not part of a valid sequence is one
    // U+FFFD.
    {"a sequence cut short at the end", Conversion::Utf8ToWide, U"cut \xE2\x82",
     U"cut \xFFFD\xFFFD"},
    {"the overlong form of NUL", Conversion::Utf8ToWide, U"\xC0\x80", U"\xFFFD\xFFFD"},
    {"a lead byte without its followers", Conversion::Utf8ToWide, U"\xE2(\xA1", U"\xFFFD(\xFFFD"},
    {"a Latin-1 byte", Conversion::Utf8ToWide,
     U"Gr\xF6\xDF"
     U"e",
     U"Gr\xFFFD\xFFFD"
     U"e"},

    // JSON strings of arbitrary bytes: what JSON forbids is escaped, valid
    // UTF-8 passes through, and any other byte is a Latin-1 character.
    {"JSON: nothing", Conversion::Json, U"", U"\"\""},
    {"JSON: plain text", Conversion::Json, U"plain text", U"\"plain text\""},
    {"JSON: quotes and backslashes", Conversion::Json, U"a \"quoted\" \\ path",
     UR"("a \"quoted\" \\ path")"},
    {"JSON: line breaks and tabs", Conversion::Json, U"line\nbreak\r\ttab",
     UR"("line\nbreak\r\ttab")"},
    {"JSON: NUL", Conversion::Json, {U'n', U'u', U'l', 0, U'x'}, UR"("nul\u0000x")"},
    {"JSON: control characters", Conversion::Json, U"\x01\x1F\x7F", UR"("\u0001\u001f\u007f")"},
    {"JSON: UTF-8 of 2, 3 and 4 bytes", Conversion::Json,
     U"Gr\xC3\xB6\xC3\x9F"
     U"e \xE2\x82\xAC \xF0\x9F\x94\xA7",
     U"\"Gr\xC3\xB6\xC3\x9F"
     U"e \xE2\x82\xAC \xF0\x9F\x94\xA7\""},
    {"JSON: Latin-1 bytes", Conversion::Json,
     U"Gr\xF6\xDF"
     U"e",
     UR"("Gr\u00f6\u00dfe")"},
    {"JSON: a sequence cut short at the end", Conversion::Json, U"cut \xE2\x82",
     UR"("cut \u00e2\u0082")"},
    {"JSON: the overlong form of NUL", Conversion::Json, U"\xC0\x80", UR"("\u00c0\u0080")"},
    {"JSON: an encoded surrogate", Conversion::Json, U"\xED\xA0\x80", UR"("\u00ed\u00a0\u0080")"},
    {"JSON: beyond U+10FFFF", Conversion::Json, U"\xF4\x90\x80\x80",
     UR"("\u00f4\u0090\u0080\u0080")"},
    {"JSON: a lead byte without its followers", Conversion::Json, U"\xE2(\xA1",
     UR"("\u00e2(\u00a1")"},
};

// Narrows each number with static_cast, so a number above the unit's range keeps only its low
// bits. Rows whose wchar_t input holds numbers above 0xFFFF are therefore marked Bits32 and are
// skipped where wchar_t has 16 bits.
template <class Text> Text textOf(const std::u32string& numbers) {
    Text text;
    for (char32_t number : numbers)
        text += static_cast<typename Text::value_type>(number);
    return text;
}

// The unsigned cast comes first because char, and wchar_t on some platforms, may be signed. A byte
// 0xC3 held as the char -61 would otherwise widen to 0xFFFFFFC3, and with the cast it comes back
// as 0xC3.
template <class Text> std::u32string numbersOf(const Text& text) {
    using Unit = typename Text::value_type;
    std::u32string numbers;
    for (Unit unit : text)
        numbers += static_cast<char32_t>(static_cast<std::make_unsigned_t<Unit>>(unit));
    return numbers;
}

// Feeds the row's numbers to one conversion and reads the output back as numbers, so every row
// compares two u32strings whatever unit types the call uses. A std::range_error thrown by the call
// is not caught here and reaches the refused check.
std::u32string convert(Conversion conversion, const std::u32string& input) {
    switch (conversion) {
    case Conversion::WideToUtf16:
        return numbersOf(os::wideToUtf16(textOf<std::wstring>(input)));
    case Conversion::Utf16ToWide:
        return numbersOf(os::utf16ToWide(textOf<std::u16string>(input)));
    case Conversion::Utf16ToUtf8:
        return numbersOf(os::utf16ToUtf8(textOf<std::u16string>(input)));
    case Conversion::WideToUtf8:
        return numbersOf(os::wideToUtf8(textOf<std::wstring>(input)));
    case Conversion::Utf8ToWide:
        return numbersOf(os::utf8ToWide(textOf<std::string>(input)));
    case Conversion::Json:
        return numbersOf(os::jsonString(textOf<std::string>(input)));
    }
    // Reached only for a value outside the enumeration, since the switch covers all six
    // conversions.
    return {};
}

TEST(TextConversion, ConvertsEveryCaseOfTheTable) {
    for (const Case& c : kCases) {
        // Skips the rows written for the other wchar_t width, because their input or expected
        // numbers only make sense for a wchar_t of that size.
        if (c.wide != Wide::Any && c.wide != kWideHere) continue;
        // All rows run inside this one test, so the row's description is added to any failure
        // reported by the checks below.
        SCOPED_TRACE(c.what);
        if (c.refused) {
            EXPECT_THROW(convert(c.conversion, c.input), std::range_error);
        } else {
            EXPECT_EQ(convert(c.conversion, c.input), c.expected);
        }
    }
}

} // namespace
