// Progress and stop requests while the library converts.
//
// The library calls one progress function, installed once with
// VxSetProgressCallback, with the fraction done and a stop flag. The tool's
// function draws a bar on standard error when that is a terminal, and sets
// the stop flag once the user or the system has asked the tool to stop
// (Ctrl-C, SIGTERM, SIGHUP; on Windows Ctrl-C, Ctrl-Break, closing the
// console), so that the translator stops cleanly. A second request ends the
// tool at once, after removing the files that must not outlive it.
#ifndef VEXLAN_TOOL_PROGRESS_H
#define VEXLAN_TOOL_PROGRESS_H

#include "os/stop_requests.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vexlan::tool {

// "[#########-----------]  45%": `fraction` (0 to 1; anything else is held
// to the nearest end, NaN counts as 0) as a bar of `cells` cells.
std::string progressBar(double fraction, int cells);

// "importing bracket.igs [#####-----]  50%" in fewer than `columns`
// characters, so that it never wraps onto a second line of a terminal that
// wide: the bar shrinks first, then the file name loses its middle
// ("importing brac...t.igs"), and on a very narrow terminal the bar goes.
std::string progressLine(const std::string& action, const std::string& fileName, double fraction,
                         int columns);

// The progress function handed to the library: void(double, int&).
void reportProgress(double fraction, int& stop);

// Watches one conversion, from construction to destruction: catches the
// stop requests and, when `bar` is not null, draws the progress line there,
// redrawn in place at the width the terminal has at that moment. A second
// stop request removes `filesToRemoveOnForcedStop` and ends the tool. Only
// one watch exists at a time.
class ConversionWatch {
public:
    ConversionWatch(std::string action, std::string fileName, std::FILE* bar,
                    const std::vector<std::string>& filesToRemoveOnForcedStop = {});
    ~ConversionWatch();

    ConversionWatch(const ConversionWatch&) = delete;
    ConversionWatch& operator=(const ConversionWatch&) = delete;

    // True once the tool was asked to stop during this watch.
    bool interrupted() const;
    // What asked it first: "Ctrl-C", "SIGTERM", ...; "" when nothing did.
    std::string stopRequestName() const;

    // Draws `fraction`, only when the shown percentage changes.
    void show(double fraction);

private:
    std::string m_action;
    std::string m_fileName;
    std::FILE* m_bar;
    int m_shownPercent = -1;
    std::size_t m_shownLength = 0;
    os::StopRequestCatch m_stopRequests;
};

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_PROGRESS_H
