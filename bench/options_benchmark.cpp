// How long the host waits for an option set and for the format of a file,
// measured against the floor of the disk and against peers in the same run.
//
// Each option request reads the master options file afresh. Two generated
// files are read: a shipped-like one (24 sections of 24 options, about
// 96 KB) and a large one (2,400 options a section, about 10 MB).
//   floor/...               open, read the file twice with plain read, close
//   VexlanOptions/...       the STEP writer option set
//   inih/...                inih parsing the same file into the same sections
//   VxGetCadOptionData/...  the host's whole request, arrays included
//   detection/...           the format of 1,000 file names
//   extension-map/...       the same names through a path's extension and a
//                           hash map
// Run with repetitions, the program ends with each figure's ratio to its
// floor or peer, median over median.
#include "test_support.h"
#include "vexlan/vexlan.h"
#include "vexlan/vexlan_options.h"

#include <benchmark/benchmark.h>
#include <ini.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A generated master options file below its own "topdir".
struct MasterFile {
    const char* label;
    std::string topdir;
    std::string path() const { return topdir + "vexlan/res/OptionsMaster.opt"; }
};

const MasterFile kMasterFiles[] = {
    {"shipped-like", VEXLAN_BENCH_DATA_DIR "shipped-like/"},
    {"large", VEXLAN_BENCH_DATA_DIR "large/"},
};

constexpr std::size_t kReadBlockSize = 64 * 1024;

void useMasterFile(const MasterFile& file) { test_support::setEnvironment("topdir", file.topdir); }

void floorOfTheDisk(benchmark::State& state, const MasterFile* file) {
    const std::string path = file->path();
    std::vector<char> block(kReadBlockSize);
    for (auto _ : state) {
        const int descriptor = ::open(path.c_str(), O_RDONLY);
        for (int pass = 0; pass < 2; ++pass) {
            ::lseek(descriptor, 0, SEEK_SET);
            while (::read(descriptor, block.data(), block.size()) > 0) {
            }
        }
        ::close(descriptor);
        benchmark::DoNotOptimize(block.data());
    }
}

void stepWriterOptions(benchmark::State& state, const MasterFile* file) {
    useMasterFile(*file);
    unsigned int count = 0;
    for (auto _ : state) {
        VexlanOptions options(VX_STEP, false);
        count = options.GetOptionCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["options"] = count;
}

// The same two sections as inih hands them out.
struct InihSections {
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::vector<std::string> detailNames;
    std::vector<std::string> detailTexts;
};

int collectStepWriter(void* user, const char* section, const char* name, const char* value) {
    auto* sections = static_cast<InihSections*>(user);
    if (std::strcmp(section, "STEP-W") == 0) {
        sections->names.emplace_back(name);
        sections->values.emplace_back(value);
    } else if (std::strcmp(section, "STEP-WD") == 0) {
        sections->detailNames.emplace_back(name);
        sections->detailTexts.emplace_back(value);
    }
    return 1;
}

void inihStepWriter(benchmark::State& state, const MasterFile* file) {
    const std::string path = file->path();
    std::size_t count = 0;
    for (auto _ : state) {
        InihSections sections;
        ini_parse(path.c_str(), collectStepWriter, &sections);
        count = sections.names.size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["options"] = static_cast<double>(count);
}

// The blocks handed out have fixed sizes (512 bytes for a name, 4096 for a
// value or a detail text): at the large size that is 7,200 blocks, about
// 20 MB, per request. When the host frees them, glibc gives the top of its
// heap back to the system, and the next request faults it in again; run
// with MALLOC_TRIM_THRESHOLD_=4000000000 to see the request without that.
void handOutOptionData(benchmark::State& state, const MasterFile* file) {
    useMasterFile(*file);
    for (auto _ : state) {
        char** names = nullptr;
        char** values = nullptr;
        char** details = nullptr;
        int count = 0;
        VxGetCadOptionData(VX_STEP, 0, &names, &values, &details, &count);
        test_support::releaseOptionArrays(names, values, details, count);
    }
}

// A user option file applied over the master set: one file of each.
void applyUserOptionFile(benchmark::State& state, const MasterFile* file) {
    useMasterFile(*file);
    test_support::ScratchDirectory directory;
    const std::string path = directory.file("user.opt");
    test_support::writeFile(path, "[STEP-W]\nWriteTolerance=0.01\nWriteUnits=Inch\nWriteNames=0\n");
    for (auto _ : state) {
        VexlanOptions options(path, false);
        benchmark::DoNotOptimize(options.GetOptionCount());
    }
}

// 1,000 names as a host meets them: bare and with folders of either
// platform, dots in folder and file names, versioned Pro/E files, unknown
// and missing extensions.
std::vector<std::string> detectionNames() {
    const char* const folders[] = {"", "C:\\Projects\\Gearbox v2.1\\", "/home/designer/models/",
                                   "..\\shared.parts\\", "D:/Archive/2019/"};
    const char* const stems[] = {"housing",       "bracket_04", "cover-plate",
                                 "main.assembly", "wheel",      "shaft"};
    const char* const extensions[] = {
        ".CATPart", ".CATProduct", ".igs",   ".iges",   ".stp",    ".step",   ".x_t",    ".x_b",
        ".sat",     ".prt",        ".prt.3", ".asm.12", ".sldprt", ".sldasm", ".jt",     ".vda",
        ".model",   ".kvp",        ".txt",   ".pdf",    "",        ".IGS",    ".xmt_txt"};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 1000; ++i)
        names.push_back(std::string(folders[i % std::size(folders)]) + stems[i % std::size(stems)] +
                        extensions[i % std::size(extensions)]);
    return names;
}

void detection(benchmark::State& state) {
    std::vector<std::string> names = detectionNames();
    for (auto _ : state) {
        int sum = 0;
        for (std::string& name : names)
            sum += VxGetGeometryTypeFromFile(name.data());
        benchmark::DoNotOptimize(sum);
    }
}

void extensionMap(benchmark::State& state) {
    const std::vector<std::string> names = detectionNames();
    const std::unordered_map<std::string, int> types = {
        {".model", 0}, {".exp", 0},     {".session", 0}, {".CATPart", 1}, {".CATProduct", 1},
        {".CGR", 1},   {".igs", 2},     {".iges", 2},    {".kvp", 3},     {".kva", 3},
        {".jt", 4},    {".sat", 5},     {".sab", 5},     {".asat", 5},    {".asab", 5},
        {".x_t", 6},   {".xmt_txt", 6}, {".x_b", 6},     {".xmt_bin", 6}, {".prt", 7},
        {".asm", 7},   {".sldprt", 8},  {".sldasm", 8},  {".stp", 9},     {".step", 9},
        {".vda", 11}};
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& name : names) {
            const auto found = types.find(std::filesystem::path(name).extension().string());
            sum += found == types.end() ? VX_UNKNOWN : found->second;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Every figure in microseconds, so that the report reads in one unit.
template <class... Args> void add(const std::string& name, Args&&... args) {
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(benchmark::kMicrosecond);
}

void registerBenchmarks() {
    for (const MasterFile& file : kMasterFiles) {
        const std::string size = std::string("/") + file.label;
        add("floor" + size, floorOfTheDisk, &file);
        add("VexlanOptions" + size, stepWriterOptions, &file);
        add("inih" + size, inihStepWriter, &file);
        add("VxGetCadOptionData" + size, handOutOptionData, &file);
    }
    add("ApplyUserOptionFile/shipped-like", applyUserOptionFile, &kMasterFiles[0]);
    add("detection/1000-names", detection);
    add("extension-map/1000-names", extensionMap);
}

// A figure and what it is measured against, with the target ratio.
struct Ratio {
    const char* figure;
    const char* reference;
    double target;
};

constexpr Ratio kRatios[] = {
    {"VexlanOptions/shipped-like", "floor/shipped-like", 3.0},
    {"VexlanOptions/large", "floor/large", 3.0},
    {"VexlanOptions/shipped-like", "inih/shipped-like", 0.1},
    {"VexlanOptions/large", "inih/large", 0.1},
    {"VxGetCadOptionData/shipped-like", "floor/shipped-like", 4.0},
    {"VxGetCadOptionData/large", "floor/large", 4.0},
    {"detection/1000-names", "extension-map/1000-names", 0.3},
};

// The console report, followed by the ratios of the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medianSeconds[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_medianSeconds.empty()) return; // a single run has no median
        std::printf("\nRatios, median over median:\n");
        for (const Ratio& ratio : kRatios)
            printRatio(ratio.figure, ratio.reference, ratio.target);
        printGrowth("VexlanOptions");
        printGrowth("floor");
        std::fflush(stdout);
    }

private:
    void printRatio(const std::string& figure, const std::string& reference, double target) {
        const auto measured = m_medianSeconds.find(figure);
        const auto base = m_medianSeconds.find(reference);
        if (measured == m_medianSeconds.end() || base == m_medianSeconds.end()) return;
        const double ratio = measured->second / base->second;
        std::printf("  %-32s / %-26s %8.3f  (target at most %.1f: %s)\n", figure.c_str(),
                    reference.c_str(), ratio, target, ratio <= target ? "met" : "MISSED");
    }

    // Time per byte of the large file over time per byte of the shipped-like
    // one: 1 when the cost grows linearly with the file's size.
    void printGrowth(const std::string& family) {
        const auto small = m_medianSeconds.find(family + "/shipped-like");
        const auto large = m_medianSeconds.find(family + "/large");
        if (small == m_medianSeconds.end() || large == m_medianSeconds.end()) return;
        const double sizeRatio =
            static_cast<double>(std::filesystem::file_size(kMasterFiles[1].path())) /
            static_cast<double>(std::filesystem::file_size(kMasterFiles[0].path()));
        const double timeRatio = large->second / small->second;
        std::printf("  %-32s   large over shipped-like: %.1f times the time for %.1f times the "
                    "bytes (per byte %.2f)\n",
                    family.c_str(), timeRatio, sizeRatio, timeRatio / sizeRatio);
    }

    std::map<std::string, double> m_medianSeconds;
};

} // namespace

int main(int argc, char** argv) {
    VxInitializeMaps();
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
