// A host of Vexlan.dll, written the way a host application uses it: it
// lies in a folder of its own, loads the library at run time by its full
// path with LOAD_WITH_ALTERED_SEARCH_PATH (so that the DLLs beside the
// library are found there), binds the entry point by name and works through
// the function table only.
//
//   host_program VEXLAN_DLL INPUT.igs OUTPUT.x_t
//
// "topdir" names the folder that holds vexlan/res/OptionsMaster.opt. Each
// step prints "ok" or "FAILED"; the exit code is 0 when every step passed.
#include "test_support.h"

#include <vexlan/vexlan.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int failures = 0;

bool check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++failures;
    return ok;
}

// A path as the host's own code holds it: wide, with backslashes.
std::wstring windowsPath(const char* path) {
    std::wstring wide(std::strlen(path) + 1, L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(),
                                           static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    return wide;
}

std::vector<double> reported;

// The host's progress function: records the fractions, never stops.
void progress(double fraction, int& stop) {
    reported.push_back(fraction);
    stop = 0;
}

using EntryPoint = VexlanFunctionTable* (*)();

void useTable(VexlanFunctionTable* table, char* input, char* output) {
    char name[] = "bracket.igs";
    const int type = table->VxGetGeometryTypeFromFile(name);
    check(type == VX_IGES, "bracket.igs is detected as format 2");
    const char* display = table->VxGetGeometryNameFromType(type);
    check(display != nullptr && std::strcmp(display, "IGES") == 0, "format 2 is named IGES");

    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    int count = 0;
    const int handedOut = table->VxGetCadOptionData(VX_IGES, 1, &names, &values, &details, &count);
    if (check(handedOut == 1 && count > 0 && names != nullptr, "the IGES reader options")) {
        std::printf("    %d options, the first: %s = %s\n", count, names[0], values[0]);
        // Released the way the host releases them: with the C runtime's free.
        test_support::releaseOptionArrays(names, values, details, count);
    }

    DeleteFileA(output);
    table->VxSetProgressCallback(reinterpret_cast<void*>(&progress));
    const int converted = table->VxConvertToParasolid(input, VX_IGES, output, nullptr, nullptr, 0);
    check(converted == 1, "the conversion into Parasolid succeeds");
    check(!reported.empty() && reported.front() == 0.0 && reported.back() == 1.0,
          "the progress function saw the conversion from 0 to 1 (" +
              std::to_string(reported.size()) + " reports)");
    check(test_support::readFile(output) == test_support::readFile(input),
          "the output holds the translated model");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: host_program VEXLAN_DLL INPUT.igs OUTPUT.x_t\n");
        return 2;
    }
    const std::wstring library = windowsPath(argv[1]);
    HMODULE vexlan = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const std::string loading = "Vexlan.dll loads by its full path from another folder";
    if (!check(vexlan != nullptr, vexlan != nullptr ? loading
                                                    : loading + " (error " +
                                                          std::to_string(GetLastError()) + ")"))
        return 1;
    // (FARPROC is a function type of its own: through the generic one.)
    const auto entry = reinterpret_cast<EntryPoint>(
        reinterpret_cast<void (*)()>(GetProcAddress(vexlan, "vexlan_entry_point")));
    if (check(entry != nullptr, "vexlan_entry_point is bound by its plain name")) {
        VexlanFunctionTable* table = entry();
        if (check(table != nullptr, "the entry point hands out a function table")) {
            useTable(table, argv[2], argv[3]);
            std::free(table);
        }
    }
    FreeLibrary(vexlan);

    if (failures != 0) {
        std::fprintf(stderr, "%d steps failed\n", failures);
        return 1;
    }
    std::printf("the host used Vexlan.dll through its function table\n");
    return 0;
}
