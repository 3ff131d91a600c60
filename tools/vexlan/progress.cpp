// Progress and stop requests while the library converts.
#include "progress.h"

#include "os/process.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace vexlan::tool {

namespace {

ConversionWatch* currentWatch = nullptr;

constexpr int kBarCells = 30;
constexpr int kFewestBarCells = 10;
// The file name keeps this much room before the bar shrinks below its full
// size, and the smaller room before the bar goes.
constexpr int kNameRoom = 16;
constexpr int kNarrowNameRoom = 8;
// A terminal whose width the system cannot tell.
constexpr int kAssumedColumns = 80;
// Around the bar: " [" and "] 100%".
constexpr int kBarFrame = 2 + 6;
constexpr const char* kCut = "...";

double clampFraction(double fraction) {
    if (std::isnan(fraction) || fraction < 0.0) return 0.0;
    return fraction > 1.0 ? 1.0 : fraction;
}

// The whole percentage that `fraction` shows, 0 to 100.
int percentOf(double fraction) { return static_cast<int>(clampFraction(fraction) * 100.0); }

// "  0%" to "100%": the percentage right-aligned in four characters.
std::string percentText(double fraction) {
    char number[8];
    std::snprintf(number, sizeof number, "%3d%%", percentOf(fraction));
    return number;
}

// `text` in at most `room` characters: its beginning and its end, with the
// middle cut out.
std::string shortened(const std::string& text, int room) {
    if (room <= 0) return {};
    const auto length = static_cast<std::size_t>(room);
    if (text.size() <= length) return text;
    const std::size_t cut = std::char_traits<char>::length(kCut);
    if (length <= cut) return text.substr(0, length);
    const std::size_t kept = length - cut;
    const std::size_t head = kept / 2;
    return text.substr(0, head) + kCut + text.substr(text.size() - (kept - head));
}

} // namespace

std::string progressBar(double fraction, int cells) {
    const int filled = static_cast<int>(clampFraction(fraction) * cells);
    return '[' + std::string(filled, '#') + std::string(cells - filled, '-') + "] " +
           percentText(fraction);
}

std::string progressLine(const std::string& action, const std::string& fileName, double fraction,
                         int columns) {
    // The last column stays empty: a terminal that is written to its edge
    // may move on to the next line.
    const int width = std::max(columns, 1) - 1;
    const int name = static_cast<int>(fileName.size());
    const auto cellsLeavingTheName = [&](int room) {
        return width - kBarFrame - static_cast<int>(action.size()) - 1 - std::min(name, room);
    };
    int cells = std::min(kBarCells, cellsLeavingTheName(kNameRoom));
    if (cells < kFewestBarCells) cells = std::min(kBarCells, cellsLeavingTheName(kNarrowNameRoom));
    const std::string tail =
        ' ' + (cells >= kFewestBarCells ? progressBar(fraction, cells) : percentText(fraction));
    const int room = width - static_cast<int>(tail.size());
    std::string line;
    if (room > static_cast<int>(action.size()) + 1)
        line = action + ' ' + shortened(fileName, room - static_cast<int>(action.size()) - 1);
    else
        line = shortened(action + ' ' + fileName, room);
    line += tail;
    return line.size() <= static_cast<std::size_t>(width) ? line : line.substr(0, width);
}

void reportProgress(double fraction, int& stop) {
    if (currentWatch == nullptr) return;
    if (currentWatch->interrupted()) stop = 1;
    currentWatch->show(fraction);
}

ConversionWatch::ConversionWatch(std::string action, std::string fileName, std::FILE* bar,
                                 const std::vector<std::string>& filesToRemoveOnForcedStop)
    : m_action(std::move(action)), m_fileName(std::move(fileName)), m_bar(bar),
      m_stopRequests(filesToRemoveOnForcedStop) {
    currentWatch = this;
}

ConversionWatch::~ConversionWatch() {
    currentWatch = nullptr;
    if (m_bar != nullptr && m_shownLength > 0) {
        // Clear the line so that the tool's report starts clean.
        std::fprintf(m_bar, "\r%s\r", std::string(m_shownLength, ' ').c_str());
        std::fflush(m_bar);
    }
}

bool ConversionWatch::interrupted() const {
    return m_stopRequests.first() != os::StopRequest::None;
}

std::string ConversionWatch::stopRequestName() const {
    return os::stopRequestName(m_stopRequests.first());
}

void ConversionWatch::show(double fraction) {
    if (m_bar == nullptr) return;
    const int percent = percentOf(fraction);
    if (percent == m_shownPercent) return;
    m_shownPercent = percent;
    const int told = os::terminalColumns(m_bar);
    const int columns = told > 0 ? told : kAssumedColumns;
    std::string line = progressLine(m_action, m_fileName, fraction, columns);
    // Over whatever a longer line drawn before left, as far as it fits.
    const std::size_t cover = std::min(m_shownLength, static_cast<std::size_t>(columns - 1));
    if (line.size() < cover) line.append(cover - line.size(), ' ');
    std::fprintf(m_bar, "\r%s", line.c_str());
    std::fflush(m_bar);
    m_shownLength = line.size();
}

} // namespace vexlan::tool
