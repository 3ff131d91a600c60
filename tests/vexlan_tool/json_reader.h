// A small JSON reader for the tests that read the tool's JSON back: it
// takes one document (RFC 8259) and refuses anything else with a
// std::runtime_error, so that output that is not valid JSON fails a test.
#ifndef VEXLAN_TESTS_JSON_READER_H
#define VEXLAN_TESTS_JSON_READER_H

#include "os/text.h"

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json_reader {

// Declared ahead so that Array and Object, which Value itself holds, can name it.
struct Value;
using Array = std::vector<Value>;
using Object = std::map<std::string, Value>; // a repeated key is refused

struct Value {
    // Every JSON number is held as a double, so a test compares an integer such as 9 against the
    // double number() returns.
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(data); }
    // Each accessor uses std::get, so asking for the wrong kind throws std::bad_variant_access and
    // fails the test at that point.
    const std::string& text() const { return std::get<std::string>(data); }
    double number() const { return std::get<double>(data); }
    const Array& array() const { return std::get<Array>(data); }
    const Object& object() const { return std::get<Object>(data); }
    // The member `key` of an object; std::out_of_range when it has none.
    const Value& operator[](const std::string& key) const { return object().at(key); }
    // Like operator[], this needs an object; on any other kind object() throws first.
    bool has(const std::string& key) const { return object().count(key) > 0; }
};

class Reader {
public:
    // The reader only views the text, so the string must outlive it; parse builds and uses it
    // within one expression.
    explicit Reader(std::string_view text) : m_text(text) {}

    Value document() {
        Value value = element();
        // After the one element and its trailing blanks, any byte left means a second value or
        // junk: "[] x" fails at byte 3.
        if (m_at != m_text.size()) fail("text after the document");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // The offset is m_at at the moment of failure, the byte where reading stopped.
        throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(m_at));
    }

    void skipBlanks() {
        // Only space, tab, carriage return and line feed count as blanks, the four that JSON
        // allows between tokens.
        while (m_at < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_at]) !=
                                           std::string_view::npos)
            ++m_at;
    }

    // Consumes c only when it is next, so callers use the result for optional parts of the
    // grammar.
    bool take(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void expect(std::string_view word) {
        // substr stops at the end of the text, so a word cut short by the end compares unequal and
        // fails rather than reading past it.
        if (m_text.substr(m_at, word.size()) != word) fail("expected " + std::string(word));
        m_at += word.size();
    }

    // element = blanks value blanks
    Value element() {
        skipBlanks();
        Value value = this->value();
        skipBlanks();
        return value;
    }

    Value value() {
        if (m_at >= m_text.size()) fail("end of text");
        // Dispatch on the first byte; anything that is not a bracket, quote or first letter of a
        // literal goes to number(), which reports a bad start itself.
        switch (m_text[m_at]) {
        case '{':
            return {object()};
        case '[':
            return {array()};
        case '"':
            return {string()};
        case 't':
            expect("true");
            return {true};
        case 'f':
            expect("false");
            return {false};
        case 'n':
            expect("null");
            return {nullptr};
        default:
            return {number()};
        }
    }

    // object = "{" [ member *( "," member ) ] "}"; member = blanks string blanks ":" element
    Object object() {
        Object members;
        expect("{");
        skipBlanks();
        // The empty object is handled before the loop, so "{}" is read while "{,}" fails in
        // string() on the comma.
        if (take('}')) return members;
        do {
            skipBlanks();
            std::string key = string();
            skipBlanks();
            expect(":");
            // emplace leaves the first value in place and returns false for a key already present;
            // failing then keeps a repeated key from being silently dropped.
            if (!members.emplace(std::move(key), element()).second) fail("repeated key");
        } while (take(','));
        expect("}");
        return members;
    }

    // array = "[" [ element *( "," element ) ] "]"
    Array array() {
        Array elements;
        expect("[");
        skipBlanks();
        if (take(']')) return elements;
        // Each element skips its own blanks, so a trailing comma as in "[1,]" reaches value() at
        // the "]" and fails in number().
        do
            elements.push_back(element());
        while (take(','));
        expect("]");
        return elements;
    }

    // number = [ "-" ] int [ frac ] [ exp ]
    double number() {
        const std::size_t start = m_at;
        take('-');
        if (!digits()) fail("a number");
        // A point needs at least one digit after it: "1." fails while "1.5" passes.
        if (take('.') && !digits()) fail("digits after the point");
        if (take('e') || take('E')) {
            // The exponent's sign is optional and at most one of "+" or "-" is taken.
            if (!take('+')) take('-');
            if (!digits()) fail("digits of the exponent");
        }
        // std::stod converts only the span just checked, e.g. "-2.5e3" from start to m_at gives
        // -2500.
        return std::stod(std::string(m_text.substr(start, m_at - start)));
    }

    bool digits() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
            ++m_at;
        return m_at > start;
    }

    // string = quote *char quote, with the escapes of JSON; \u escapes,
    // surrogate pairs included, become UTF-8.
    std::string string() {
        expect("\"");
        std::string text;
        for (;;) {
            if (m_at >= m_text.size()) fail("an unterminated string");
            const char c = m_text[m_at++];
            if (c == '"') return text;
            // JSON requires bytes below 0x20 to be escaped, so a raw one is refused; bytes from
            // 0x80 up are copied unchanged, keeping UTF-8 text as it was sent.
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c != '\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size()) fail("an unterminated escape");
            const char escape = m_text[m_at++];
            // plain and meant line up index by index: the escape letter at position i of plain
            // stands for the byte at position i of meant, e.g. "n" at index 5 gives a line feed.
            const std::string_view plain = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const std::size_t i = plain.find(escape); i != std::string_view::npos)
                text += meant[i];
            else if (escape == 'u')
                os::appendUtf8(text, codePoint());
            else
                fail("an unknown escape");
        }
    }

    unsigned int hexUnit() {
        // All four hex digits must be present before any is read.
        if (m_at + 4 > m_text.size()) fail("a short \\u escape");
        unsigned int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            const std::string_view hex = "0123456789abcdef";
            // OR-ing 0x20 turns the ASCII capitals A to F into a to f, so hex digits of either
            // case are found; the digits 0 to 9 already have that bit.
            const std::size_t digit = hex.find(static_cast<char>(c | 0x20));
            if (digit == std::string_view::npos) fail("a bad \\u escape");
            unit = unit * 16 + static_cast<unsigned int>(digit);
        }
        return unit;
    }

    char32_t codePoint() {
        const unsigned int unit = hexUnit();
        // A unit outside D800 to DBFF is the code point itself; a high surrogate needs its low
        // half to make one.
        if (unit < 0xD800 || unit > 0xDBFF) return unit;
        expect("\\u");
        const unsigned int low = hexUnit();
        if (low < 0xDC00 || low > 0xDFFF) fail("a lone surrogate");
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    std::string_view m_text;
    // Offset of the next unread byte; it only moves forward.
    std::size_t m_at = 0;
};

// The JSON document `text`; a std::runtime_error when it is none.
inline Value parse(std::string_view text) { return Reader(text).document(); }

} // namespace json_reader

#endif // VEXLAN_TESTS_JSON_READER_H
