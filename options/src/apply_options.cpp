// Handing an option set to the translator: through a temporary option file
// of name=value lines that the translator loads.
#include "spax/converter.h"
#include "spax/file.h"
#include "spax/options.h"
#include "vexlan/vexlan_options.h"
#include "vexlan_host/host_core.h"
#include "vexlan_host/option_file_notice.h"

#include "os/files.h"

#include <cstdio>

namespace {

// Removes the temporary option file when the scope is left, by return or by
// an exception, so that no file is left behind. It is removed through the
// same family of calls that wrote it, so a name that could be written, long
// as it may be, can be removed.
class TemporaryOptionFile {
public:
    explicit TemporaryOptionFile(const char* path) : m_path(path) {}
    ~TemporaryOptionFile() {
        if (*m_path != '\0') os::removeFile(m_path);
    }

    TemporaryOptionFile(const TemporaryOptionFile&) = delete;
    TemporaryOptionFile& operator=(const TemporaryOptionFile&) = delete;

private:
    const char* m_path;
};

// Writes one "name=value" line per option, in text mode: each line ends the
// way the platform ends text lines. False, with `failure` saying why, when
// the file cannot be created or not be written in full.
bool writeOptionLines(const char* path, const std::vector<std::string>& names,
                      const std::vector<std::string>& values, std::string& failure) {
    std::FILE* const file = os::createTextFile(path, failure);
    if (file == nullptr) return false;
    const auto put = [file](const std::string& text) {
        return std::fwrite(text.data(), 1, text.size(), file) == text.size();
    };
    bool written = true;
    for (std::size_t i = 0; i < names.size() && written; ++i)
        written = put(names[i]) && std::fputc('=', file) != EOF && put(values[i]) &&
                  std::fputc('\n', file) != EOF;
    written = std::fclose(file) == 0 && written;
    if (!written) failure = "it could not be written in full";
    return written;
}

} // namespace

bool VexlanOptions::WriteOptionsFile(char* path) {
    if (path == nullptr || *path == '\0') return false;
    // A file that could not be written in full would hand the translator a
    // truncated option set: report it rather than claim success.
    std::string unusedFailure;
    return writeOptionLines(path, m_optionNames, m_optionValues, unusedFailure);
}

bool VexlanOptions::ApplyCADOptionsToConverter(SPAIConverter& converter) {
    char path[vexlan::kTemporaryNameSize];
    vexlan::hostCore().temporaryName(path);
    TemporaryOptionFile temporary(path);

    std::string failure;
    if (path[0] == '\0') {
        vexlan::OptionFileNotice::note("no temporary file could be made to hand them to the "
                                       "translator");
        return false;
    }
    if (!writeOptionLines(path, m_optionNames, m_optionValues, failure)) {
        // The translator is not asked to load a file that was not written:
        // the empty set it would load would replace whatever it holds.
        vexlan::OptionFileNotice::note(std::string("the temporary option file ") + path +
                                       " cannot be written (" + failure + ")");
        return false;
    }
    SPAIOptions options;
    {
        SPAIFile file(path);
        options.Load(file);
    }
    return converter.SetOptions(options) == SPAX_S_OK;
}
