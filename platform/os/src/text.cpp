/*
 * Converts text between UTF-8, UTF-16 and the platform's wchar_t, and quotes bytes as a JSON
 * string. UTF-16 and wide input goes through reencode, which hands each code point from
 * forEachCodePoint to one of the append functions. UTF-8 input is read one sequence at a time by
 * readUtf8, which accepts only well-formed sequences. Bad input never stops a conversion: it
 * becomes kReplacementCharacter, or an escape in jsonString.
 */
#include "os/text.h"

#include <cstdio>

namespace os {

namespace {

// appendWide has a branch for each of these two widths only, so any other wchar_t size stops the
// build here.
static_assert(sizeof(wchar_t) == 2 || sizeof(wchar_t) == 4, "wchar_t is UTF-16 or UTF-32");

// A wide text's own encoding: UTF-16 where wchar_t has 16 bits, the code
// point itself where it has 32.
void appendWide(std::wstring& out, char32_t codePoint) {
    if constexpr (sizeof(wchar_t) == 2) {
        appendUtf16(out, codePoint);
    } else {
        out += static_cast<wchar_t>(codePoint);
    }
}

// `units` decoded as UTF-16 (forEachCodePoint) and each code point written
// with `append`.
template <class Out, class Units, class Append> Out reencode(const Units& units, Append append) {
    Out out;
    out.reserve(units.size());
    forEachCodePoint(units, [&](char32_t c) { append(out, c); });
    return out;
}

std::string unicodeEscape(unsigned int code) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    return escape;
}

} // namespace

void appendUtf8(std::string& out, char32_t c) {
    // Values above U+10FFFF and surrogates become kReplacementCharacter, so neither is ever
    // encoded.
    if (c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, U+00E9 gives 0xC0|0x03 = C3 and 0x80|0x29 = A9, and U+20AC takes three
        // bytes: E2 82 AC.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Sequence readUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The caller must keep at < text.size(), because the lead byte is read without a check. A
    // length of 0 marks an invalid sequence.
    if (lead < 0x80) return {lead, 1};
    std::size_t length;
    char32_t codePoint;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    // C0 and C1 are left out because they could only start an overlong two-byte form of an ASCII
    // character.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;  // overlong below
        if (lead == 0xED) high = 0x9F; // surrogates above
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;  // overlong below
        if (lead == 0xF4) high = 0x8F; // beyond U+10FFFF above
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) return {0, 0};
    if (byte(at + 1) < low || byte(at + 1) > high) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return {0, 0};
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    return {codePoint, length};
}

std::u16string wideToUtf16(std::wstring_view text) {
    return reencode<std::u16string>(text, appendUtf16<std::u16string>);
}

std::wstring utf16ToWide(std::u16string_view units) {
    return reencode<std::wstring>(units, appendWide);
}

std::string utf16ToUtf8(std::u16string_view units) {
    return reencode<std::string>(units, appendUtf8);
}

std::string wideToUtf8(std::wstring_view text) { return reencode<std::string>(text, appendUtf8); }

std::wstring utf8ToWide(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence sequence = readUtf8(text, at);
        // Each byte of an invalid sequence becomes one replacement: "A\xFF" gives A and
        // kReplacementCharacter, and a truncated E2 82 at the end gives two.
        appendWide(out, sequence.length == 0 ? kReplacementCharacter : sequence.codePoint);
        at += sequence.length == 0 ? 1 : sequence.length;
    }
    return out;
}

std::string jsonString(std::string_view bytes) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        if (c >= 0x80) {
            if (const std::size_t length = readUtf8(bytes, at).length; length != 0) {
                quoted.append(bytes, at, length);
                at += length;
            } else {
                quoted += unicodeEscape(c); // the byte as a Latin-1 character
                ++at;
            }
            continue;
        }
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                quoted += unicodeEscape(c);
            else
                quoted += static_cast<char>(c);
        }
        ++at;
    }
    return quoted + '"';
}

} // namespace os
