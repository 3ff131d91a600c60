// The progress bar and the stop requests during a conversion.
#include "progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

using vexlan::tool::ConversionWatch;
using vexlan::tool::progressBar;
using vexlan::tool::progressLine;
using vexlan::tool::reportProgress;

// Each bar is 10 cells wide, with the percentage right-aligned after it. At 0.999 it shows 9 cells
// and 99%, so neither figure is rounded up. Negative values and NaN show as empty, and values
// above 1 or infinite show as full.
TEST(ProgressBar, ShowsTheFractionAndHoldsOddValuesToTheEnds) {
    const struct {
        double fraction;
        const char* bar;
    } cases[] = {
        {0.0, "[----------]   0%"},   {0.5, "[#####-----]  50%"},      {1.0, "[##########] 100%"},
        {0.999, "[#########-]  99%"}, {-0.5, "[----------]   0%"},     {7.0, "[##########] 100%"},
        {NAN, "[----------]   0%"},   {INFINITY, "[##########] 100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(progressBar(c.fraction, 10), c.bar);
    }
}

// At 120 columns everything fits. At 80 the bar keeps its 30 cells while the name loses its middle
// to "...". At 60 and 40 both the name and the bar shrink. At 30 the bar is gone. At 12 even the
// verb is cut, and at 6 only the percentage is left.
TEST(ProgressLine, FitsTheTerminalByShrinkingTheBarThenTheMiddleOfTheName) {
    const std::string name = "a-rather-long-model-name-from-the-supplier-rev-0042.igs";
    const struct {
        int columns;
        const char* line;
    } cases[] = {
        {120, "importing a-rather-long-model-name-from-the-supplier-rev-0042.igs "
              "[###############---------------]  50%"},
        {80, "importing a-rather-long-...r-rev-0042.igs [###############---------------]  50%"},
        {60, "importing a-rath...042.igs [############-------------]  50%"},
        {40, "importing a-...igs [######-------]  50%"},
        {30, "importing a-rat...42.igs  50%"},
        {12, "i...gs  50%"},
        {6, "  50%"},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        const std::string line = progressLine("importing", name, 0.5, c.columns);
        // A line never fills its last column, so 80 columns allow at most 79 characters. For 1
        // column the bound is widened to 2, and the exact match below still demands the empty
        // line.
        EXPECT_LT(line.size(), static_cast<std::size_t>(c.columns > 1 ? c.columns : 2));
        EXPECT_EQ(line, c.line);
    }
    // A name that fits is not touched.
    EXPECT_EQ(progressLine("exporting", "part.x_t", 1.0, 60),
              "exporting part.x_t [##############################] 100%");
}

// What a watch drew on its bar stream.
std::string drawn(std::FILE* stream) {
    // Flushing and rewinding let the stream be read from its first byte, so each call returns
    // everything drawn so far, including what was drawn before an earlier call.
    std::fflush(stream);
    std::rewind(stream);
    std::string text;
    for (int c; (c = std::fgetc(stream)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

TEST(ConversionWatch, DrawsOnlyWhenThePercentageChangesAndClearsItsLineAtTheEnd) {
    std::FILE* bar = std::tmpfile();
    ASSERT_NE(bar, nullptr);
    {
        ConversionWatch watch("importing", "part.igs", bar);
        int stop = 0;
        // 0.001 gives the same 0% as 0.0, and 0.504 the same 50% as 0.5, so these five reports
        // should draw only three times.
        for (double fraction : {0.0, 0.001, 0.5, 0.504, 1.0})
            reportProgress(fraction, stop);
        EXPECT_EQ(stop, 0);
        const std::string shown = drawn(bar);
        // The first draw must be the 0% line, opened by a carriage return rather than a newline.
        EXPECT_EQ(shown.find("\rimporting part.igs [---"), 0u) << shown;
        std::size_t draws = 0;
        for (std::size_t at = shown.find('\r'); at != std::string::npos;
             at = shown.find('\r', at + 1))
            ++draws;
        EXPECT_EQ(draws, 3u) << shown; // 0%, 50% and 100%
        EXPECT_NE(shown.find("] 100%"), std::string::npos);
        EXPECT_EQ(shown.find('\n'), std::string::npos) << "redrawn in place";
    }
    // The closing text is read after the watch's scope has ended, so it includes what the watch
    // wrote as it ended.
    const std::string shown = drawn(bar);
    EXPECT_EQ(shown.back(), '\r');
    EXPECT_EQ(shown.find_last_not_of(" \r"), shown.rfind('%')) << "ends by blanking its line";
    std::fclose(bar);
}

// With a null stream, reportProgress still sets stop to 0.
TEST(ConversionWatch, WithoutABarStreamDrawsNothing) {
    ConversionWatch watch("exporting", "part.x_t", nullptr);
    int stop = 0;
    reportProgress(0.5, stop); // must not touch any stream
    EXPECT_EQ(stop, 0);
}

// Every way to ask the tool to stop, as the system delivers it.
struct StopSignal {
    int number;
    const char* name;
};
// SIGHUP and SIGBREAK are listed only on systems whose <csignal> defines them.
const StopSignal kStopSignals[] = {
    {SIGINT, "Ctrl-C"},
    {SIGTERM, "SIGTERM"},
#if defined(SIGHUP)
    {SIGHUP, "SIGHUP"},
#endif
#if defined(SIGBREAK)
    {SIGBREAK, "Ctrl-Break"},
#endif
};

TEST(ConversionWatch, EveryStopRequestAsksTheTranslatorToStopAndEndsWithTheWatch) {
    for (const StopSignal& request : kStopSignals) {
        SCOPED_TRACE(request.name);
        // The default action starts each pass, so if the watch did not catch the raise below, the
        // process would end, and the check after the block can see what the watch put back.
        std::signal(request.number, SIG_DFL);
        {
            ConversionWatch watch("importing", "part.igs", nullptr);
            EXPECT_EQ(watch.stopRequestName(), "");
            std::raise(request.number); // caught: the process goes on
            EXPECT_TRUE(watch.interrupted());
            EXPECT_EQ(watch.stopRequestName(), request.name);
            int stop = 0;
            reportProgress(0.3, stop);
            // A stop request caught by the watch turns into stop = 1 for the translator.
            EXPECT_EQ(stop, 1);
        }
        // The usual handling is back once the conversion is over.
        EXPECT_EQ(std::signal(request.number, SIG_DFL), SIG_DFL);
    }

    // A new conversion starts without the old request.
    {
        // This runs after every signal above was caught, yet the new watch reports no
        // interruption.
        ConversionWatch next("importing", "other.igs", nullptr);
        int stop = 0;
        reportProgress(0.0, stop);
        EXPECT_EQ(stop, 0);
        EXPECT_FALSE(next.interrupted());
    }
    // No Ctrl-C this time, so the watch's own handler was still in place:
    // only the watch's end can have put the usual handling back.
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL);
}

TEST(ConversionWatch, KeepsIgnoringCtrlCWhenTheToolWasStartedThatWay) {
    // The watch keeps an ignored SIGINT ignored: raising it changes nothing, and SIG_IGN is still
    // in place after the watch ends.
    std::signal(SIGINT, SIG_IGN);
    {
        ConversionWatch watch("importing", "part.igs", nullptr);
        std::raise(SIGINT);
        EXPECT_FALSE(watch.interrupted());
    }
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_IGN);
}

} // namespace
