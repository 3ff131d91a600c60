/*
 * Writes values as text for journal lines and appends each line to the file named by
 * ARBORKIT_STANDIN_JOURNAL. The Render overloads give numbers through to_chars, booleans as true
 * or false, strings quoted and escaped with absent ones as null, Values with a kind prefix, and
 * records in braces with their fields joined by commas. Line::Write reads the variable on every
 * call, opens the file for each line under one process-wide mutex, and throws ComponentError when
 * the append fails. When the variable is unset or empty, nothing is written.
 */
#include "journal.h"

#include "os/text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ArborkitLib::Journal {

namespace {

// Read on each Write, so changing it while the program runs affects the next line.
constexpr const char* kJournalVariable = "ARBORKIT_STANDIN_JOURNAL";

// The escape for a character that has one, or null.
const char* escapeFor(char32_t c) {
    // The backslash and quote are escaped so a quoted string's end stays unambiguous; tab,
    // newline, carriage return and NUL are escaped so a journal line never breaks.
    switch (c) {
    case U'\\':
        return "\\\\";
    case U'"':
        return "\\\"";
    case U'\t':
        return "\\t";
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\0':
        return "\\0";
    default:
        return nullptr;
    }
}

// The values, each as Render writes it, separated by commas.
template <class First, class... Rest>
void renderJoined(std::string& out, const First& first, const Rest&... rest) {
    // The fold puts a comma before each value after the first: the values 1, 2, 3, 4 give
    // "1,2,3,4".
    Render(out, first);
    ((out += ',', Render(out, rest)), ...);
}

void appendEscaped(std::string& out, char32_t c) {
    if (const char* escape = escapeFor(c)) {
        out += escape;
    } else {
        os::appendUtf8(out, c);
    }
}

template <class Number> void renderNumber(std::string& out, Number value) {
    char buffer[64];
    // The result's ptr marks the end of the digits written, so only those are appended.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::mutex& fileMutex() {
    // A function-local static, created on first use and shared by every Write.
    static std::mutex mutex;
    return mutex;
}

} // namespace

void Render(std::string& out, std::int32_t value) { renderNumber(out, value); }
// Widened to unsigned so the number's digits are written.
void Render(std::string& out, std::uint8_t value) { renderNumber(out, unsigned{value}); }
void Render(std::string& out, bool value) { out += value ? "true" : "false"; }
// to_chars without a format gives the shortest text that reads back as the
// same float.
void Render(std::string& out, float value) { renderNumber(out, value); }
void Render(std::string& out, IntPtr value) { renderNumber(out, value.value); }

void Render(std::string& out, const ComponentString& value) {
    // An absent string writes null, while a present empty one writes "".
    if (value.IsAbsent()) {
        out += "null";
        return;
    }
    out += '"';
    // Each code point is escaped or appended as UTF-8.
    os::forEachCodePoint(value.Text(), [&](char32_t c) { appendEscaped(out, c); });
    out += '"';
}

void Render(std::string& out, const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Nothing:
        out += "null";
        break;
    // The int32: and intptr: prefixes keep the same number readable as its kind; a String Value is
    // written like a ComponentString.
    case Value::Kind::Int32:
        out += "int32:";
        Render(out, value.AsInt32());
        break;
    case Value::Kind::IntPtr:
        out += "intptr:";
        Render(out, value.AsIntPtr());
        break;
    case Value::Kind::String:
        Render(out, value.AsString());
        break;
    }
}

void Render(std::string& out, const BoundsRect& value) {
    // Four comma-joined numbers: x 1, y 2, width 3, height 4 give 1,2,3,4.
    renderJoined(out, value.x, value.y, value.width, value.height);
}

void Render(std::string& out, const CellInfoRecord& value) {
    out += '{';
    renderJoined(out, value.value, value.foreColor, value.backColor, value.picture,
                 value.displayText);
    out += '}';
}

void Render(std::string& out, const RowInfoRecord& value) {
    out += '{';
    // A row reads {font name,size,tag,[cell,cell,...]}, with each cell in braces of its own.
    renderJoined(out, value.fontName, value.fontSize, value.nodeTag);
    out += ",[";
    for (std::size_t i = 0; i < value.cells.size(); ++i) {
        if (i != 0) out += ',';
        Render(out, value.cells[i]);
    }
    out += "]}";
}

void RenderMessage(std::string& out, std::string_view message) {
    out += '"';
    for (char c : message) {
        // Bytes are escaped one by one through unsigned char, so bytes from 0x80 up are copied
        // unchanged.
        if (const char* escape = escapeFor(static_cast<unsigned char>(c))) {
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

void Line::Write() const {
    const char* path = std::getenv(kJournalVariable);
    if (path == nullptr || *path == '\0') return;

    std::lock_guard lock(fileMutex());
    // "ab" appends in binary mode, so the newline is written as one byte.
    std::FILE* file = std::fopen(path, "ab");
    bool written = file != nullptr;
    if (written) {
        // written is true only if fwrite, fputc and fclose all succeed; fclose runs whenever the
        // file opened, even after a failed write.
        written = std::fwrite(text_.data(), 1, text_.size(), file) == text_.size() &&
                  std::fputc('\n', file) != EOF;
        written = std::fclose(file) == 0 && written;
    }
    if (!written) {
        throw ComponentError(std::string("cannot append to the journal ") + path);
    }
}

} // namespace ArborkitLib::Journal
