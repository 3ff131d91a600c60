/*
 * SPAIConverter keeps its settings in a State behind m_state and passes each call to
 * spax_standin::RecordOperation before acting on it. Every option name is checked against
 * option_names.inc. SetOptions replaces the options in force, and AppendOptions merges into them.
 * Convert logs the settings, checks both document types and copies the source bytes unchanged to a
 * ".partial" file beside the target, letting the host stop it through progress reports. The copy
 * is renamed onto the target only when complete. spax_standin::ForcedConvertResult may replace the
 * resulting code, and the log records both codes.
 */
#include "spax/converter.h"

#include "conversion_log.h"
#include "spax/document.h"
#include "spax/file.h"
#include "standin_seams.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

// Each SPAX_OPTION_NAME(name) in option_names.inc becomes its name as a string, so this list
// follows that file.
constexpr std::string_view kKnownOptionNames[] = {
#define SPAX_OPTION_NAME(name) #name,
#include "spax/option_names.inc"
#undef SPAX_OPTION_NAME
};

bool isKnownOptionName(const std::string& name) {
    for (std::string_view known : kKnownOptionNames)
        if (known == name) return true;
    return false;
}

// This check runs before any option is set, so one unknown name rejects the whole set and leaves
// the options in force as they were.
bool allNamesKnown(const SPAIOptions& options) {
    for (const SPAIOptions::Entry& entry : options.GetEntries())
        if (!isKnownOptionName(entry.name)) return false;
    return true;
}

// The cast to unsigned long prints a negative code as its bit pattern, so -1 gives 0xffffffff
// where long has 32 bits.
std::string hexCode(long code) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(code));
    return text;
}

std::string describeResult(long code) {
    return hexCode(code) + " (" + SPAIResult::Describe(code) + ")";
}

// Size of the pieces in which Convert copies, one progress report each.
constexpr std::size_t kCopyChunk = 64 * 1024;

} // namespace

// Holds the options in force, one entry per name in first-set order, the host's progress function,
// and a log that exists only between StartLog and StopLog.
struct SPAIConverter::State {
    std::vector<SPAIOptions::Entry> inForce;
    SPAXProgressReportFct progress = nullptr;
    std::optional<spax_standin::ConversionLog> log;

    // An entry with the same name takes the new value and keeps its place; otherwise the entry is
    // appended. Setting a, then b, then a again leaves [a, b] holding a's latest value.
    void setOption(const SPAIOptions::Entry& entry) {
        for (SPAIOptions::Entry& current : inForce) {
            if (current.name == entry.name) {
                current.value = entry.value;
                return;
            }
        }
        inForce.push_back(entry);
    }

    void logLine(const std::string& line) {
        if (log) log->Write(line);
    }

    // Reports progress; true when the host asks to stop.
    bool reportProgress(double fraction) {
        if (progress == nullptr) return false;
        if (const long delay = spax_standin::ProgressDelayMilliseconds(); delay > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        int stop = 0;
        progress(fraction, stop);
        // The fraction is rounded to the nearest percent, so 0.125 gives int(12.5 + 0.5) = 13%.
        logLine("  progress " + std::to_string(static_cast<int>(fraction * 100.0 + 0.5)) + "%" +
                (stop != 0 ? ": the host asks to stop" : ""));
        return stop != 0;
    }

    long convert(const SPAIDocument& source, const SPAIDocument& target);
    long copyWithProgress(const std::string& from, const std::string& to);
};

SPAIConverter::SPAIConverter() : m_state(std::make_unique<State>()) {
    spax_standin::RecordOperation("SPAIConverter", {});
}

SPAIConverter::~SPAIConverter() { spax_standin::RecordRelease("~SPAIConverter", nullptr); }

SPAIResult SPAIConverter::SetOptions(const SPAIOptions& options) {
    spax_standin::Arguments journal;
    for (const SPAIOptions::Entry& entry : options.GetEntries())
        journal.push_back(entry.name + "=" + entry.value.ToText());
    spax_standin::RecordOperation("SPAIConverter::SetOptions", journal);

    if (!allNamesKnown(options)) return SPAIResult(SPAX_E_UNKNOWN_OPTION);
    // The options are cleared only after every name has passed the check. Duplicate names in
    // options collapse to the last value.
    m_state->inForce.clear();
    for (const SPAIOptions::Entry& entry : options.GetEntries())
        m_state->setOption(entry);
    return SPAIResult(SPAX_S_OK);
}

SPAIResult SPAIConverter::AppendOptions(const SPAIOptions& options) {
    spax_standin::Arguments journal;
    for (const SPAIOptions::Entry& entry : options.GetEntries())
        journal.push_back(entry.name + "=" + entry.value.GetKindName() + ":" +
                          entry.value.ToText());
    spax_standin::RecordOperation("SPAIConverter::AppendOptions", journal);

    if (!allNamesKnown(options)) return SPAIResult(SPAX_E_UNKNOWN_OPTION);
    for (const SPAIOptions::Entry& entry : options.GetEntries())
        m_state->setOption(entry);
    return SPAIResult(SPAX_S_OK);
}

SPAIResult SPAIConverter::StartLog(const SPAIFile& file) {
    spax_standin::RecordOperation("SPAIConverter::StartLog", {file.GetPath()});
    // Only one log can be open at a time, so a second StartLog or an empty path fails and leaves
    // the open log alone.
    if (m_state->log || file.GetPath().empty()) return SPAIResult(SPAX_E_LOG);
    m_state->log.emplace(file.GetPath());
    // A log that could not be opened is dropped, so a later StartLog can try again.
    if (!m_state->log->IsOpen()) {
        m_state->log.reset();
        return SPAIResult(SPAX_E_LOG);
    }
    return SPAIResult(SPAX_S_OK);
}

SPAIResult SPAIConverter::StopLog(const SPAIFile& file) {
    spax_standin::RecordOperation("SPAIConverter::StopLog", {file.GetPath()});
    // The path must equal the one StartLog opened, compared as text, so another spelling of the
    // same file fails.
    if (!m_state->log || m_state->log->GetPath() != file.GetPath()) return SPAIResult(SPAX_E_LOG);
    m_state->log->Stop();
    m_state->log.reset();
    return SPAIResult(SPAX_S_OK);
}

SPAIResult SPAIConverter::SetProgressCallback(SPAXProgressReportFct progress) {
    spax_standin::RecordOperation("SPAIConverter::SetProgressCallback",
                                  {progress != nullptr ? "set" : "null"});
    m_state->progress = progress;
    return SPAIResult(SPAX_S_OK);
}

SPAIResult SPAIConverter::Convert(const SPAIDocument& source, const SPAIDocument& target) {
    spax_standin::RecordOperation("SPAIConverter::Convert", {source.GetPath(), target.GetPath()});

    // The work always runs, even when a forced code replaces its result, so the copy and the log
    // happen either way.
    const long worked = m_state->convert(source, target);
    long code = worked;
    if (const auto forced = spax_standin::ForcedConvertResult()) {
        code = *forced;
        m_state->logLine("Result " + describeResult(code) +
                         ", forced by SPAX_STANDIN_CONVERT_RESULT; the work gave " +
                         describeResult(worked) + ".");
    } else {
        m_state->logLine("Result " + describeResult(code) + ".");
    }
    return SPAIResult(code);
}

const std::vector<SPAIOptions::Entry>& SPAIConverter::GetOptionsInForce() const {
    return m_state->inForce;
}

long SPAIConverter::State::convert(const SPAIDocument& source, const SPAIDocument& target) {
    logLine("Conversion");
    logLine("  source " + source.GetPath() + " (type \"" + source.GetType() + "\")");
    const char* unit = SPAIUnit::NameOf(target.GetUnit());
    logLine("  target " + target.GetPath() + " (type \"" + target.GetType() + "\"" +
            (target.GetUnit() != SPAIUnitUnknown ? std::string(", unit ") + unit : "") + ")");
    if (inForce.empty()) logLine("  options in force: none");
    for (const SPAIOptions::Entry& entry : inForce)
        logLine("  option " + entry.name + " = " + entry.value.ToText() + " (" +
                entry.value.GetKindName() + ")");

    // Both types are checked before any file is touched, so an unknown type leaves the target as
    // it was.
    for (const SPAIDocument* document : {&source, &target}) {
        if (!SPAIDocument::IsKnownType(document->GetType())) {
            logLine("  unknown document type \"" + document->GetType() + "\"");
            return SPAX_E_CONVERSION_FAILED;
        }
    }
    logLine("  copying the source unchanged: no geometry is translated");
    return copyWithProgress(source.GetPath(), target.GetPath());
}

long SPAIConverter::State::copyWithProgress(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path sourcePath(from);
    if (from.empty() || !fs::is_regular_file(sourcePath, error)) {
        logLine("  source is not a readable file");
        return SPAX_E_CONVERSION_FAILED;
    }
    const auto total = fs::file_size(sourcePath, error);
    std::ifstream in(sourcePath, std::ios::binary);
    if (error || !in) {
        logLine("  source is not a readable file");
        return SPAX_E_CONVERSION_FAILED;
    }
    // A stop asked for at once returns here, before any partial file exists.
    if (reportProgress(0.0)) return SPAX_W_STOPPED_BY_HOST;

    // Written beside the target and renamed onto it once complete, so that a
    // stopped or failed conversion leaves an existing target as it was.
    const fs::path targetPath(to);
    fs::path partial = targetPath;
    partial += ".partial";
    // Declared before out, so it is destroyed after out has closed the file. Every return from
    // here on removes the partial file, including a stop in the middle of the copy.
    struct RemovePartial {
        const fs::path& path;
        ~RemovePartial() {
            std::error_code ignored;
            fs::remove(path, ignored); // nothing there once renamed
        }
    } cleanup{partial};

    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (to.empty() || !out) {
        logLine("  target cannot be written");
        return SPAX_E_CONVERSION_FAILED;
    }
    std::vector<char> buffer(kCopyChunk);
    std::uintmax_t copied = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        out.write(buffer.data(), got);
        copied += static_cast<std::uintmax_t>(got);
        // Reports come only while bytes remain. A 150 KiB file reports 64/150 ≈ 0.43 and 128/150 ≈
        // 0.85, and its 1.0 comes after the checks below. An empty file gets only 0 and 1.
        if (copied < total && reportProgress(static_cast<double>(copied) / total))
            return SPAX_W_STOPPED_BY_HOST;
    }
    // Closing flushes the buffered data, so a write error shows in out's state before it is
    // checked.
    out.close();
    // Only bad() counts, because eof and the failbit set by the short last read are the normal
    // end.
    const bool readFailed = in.bad();
    in.close();
    if (readFailed || !out) {
        logLine("  copying failed");
        return SPAX_E_CONVERSION_FAILED;
    }
    if (reportProgress(1.0)) return SPAX_W_STOPPED_BY_HOST;

    // The rename replaces an existing target file with the completed copy.
    fs::rename(partial, targetPath, error);
    if (error) {
        logLine("  target cannot be written: " + error.message());
        return SPAX_E_CONVERSION_FAILED;
    }
    return SPAX_S_OK;
}
