// A host that loads the Vexlan library at run time, as the host application
// does: it opens the library by its full path, binds vexlan_entry_point and
// from then on calls only the functions of the table it hands out.
//
//   vexlan_dlopen_example [INPUT.igs OUTPUT.x_t]
//
// Without arguments it detects a format and reads an option set; with them
// it also converts INPUT into a Parasolid file, showing its progress.
#include <vexlan/vexlan.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The translator calls this from time to time while a conversion runs.
// Setting `stop` to non-zero would ask it to stop (the conversion then
// returns -1).
void showProgress(double fraction, int& stop) {
    std::printf("progress %.0f%%\n", fraction * 100.0);
    stop = 0;
}
constexpr VexlanProgressFunction kProgress = &showProgress;

// Every string handed out is a block of its own, and so is each array.
void freeOptionSet(char** names, char** values, char** details, int count) {
    for (int i = 0; i < count; ++i) {
        std::free(names[i]);
        std::free(values[i]);
        std::free(details[i]);
    }
    std::free(names);
    std::free(values);
    std::free(details);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 1 && argc != 3) {
        std::fprintf(stderr, "usage: %s [INPUT.igs OUTPUT.x_t]\n", argv[0]);
        return 2;
    }
    // The library reads its master options file below "topdir": the
    // installation's share folder, with its trailing separator. A value the
    // user has set wins.
    setenv("topdir", VEXLAN_TOPDIR, 0);

    void* library = dlopen(VEXLAN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", VEXLAN_LIBRARY, dlerror());
        return 1;
    }
    using EntryPoint = VexlanFunctionTable* (*)();
    using BuildVersion = const char* (*)();
    const auto entryPoint = reinterpret_cast<EntryPoint>(dlsym(library, "vexlan_entry_point"));
    const auto buildVersion = reinterpret_cast<BuildVersion>(dlsym(library, "Vexlan_build_version"));
    if (entryPoint == nullptr || buildVersion == nullptr) {
        std::fprintf(stderr, "%s is not a Vexlan library: %s\n", VEXLAN_LIBRARY, dlerror());
        return 1;
    }
    std::printf("loaded %s, release %s\n", VEXLAN_LIBRARY, buildVersion());

    // The first call fills the format catalogue. The table is the caller's.
    VexlanFunctionTable* table = entryPoint();
    if (table == nullptr) {
        std::fprintf(stderr, "vexlan_entry_point: out of memory\n");
        return 1;
    }

    char name[] = "bracket.igs";
    const int type = table->VxGetGeometryTypeFromFile(name);
    std::printf("%s is %s (format %d)\n", name, table->VxGetGeometryNameFromType(type), type);

    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    int count = 0;
    const int isReader = 1;
    if (table->VxGetCadOptionData(type, isReader, &names, &values, &details, &count) != 1) {
        std::fprintf(stderr, "no options for %s: is topdir right? (%s)\n",
                     table->VxGetGeometryNameFromType(type), std::getenv("topdir"));
        std::free(table);
        return 1;
    }
    std::printf("options of the %s reader: %d, the first %s = %s\n",
                table->VxGetGeometryNameFromType(type), count, names[0], values[0]);
    freeOptionSet(names, values, details, count);

    int result = 1;
    if (argc == 3) {
        // The progress function travels as a data pointer.
        table->VxSetProgressCallback(reinterpret_cast<void*>(kProgress));
        const int inputType = table->VxGetGeometryTypeFromFile(argv[1]);
        result = table->VxConvertToParasolid(argv[1], inputType, argv[2], nullptr, nullptr, 0);
        std::printf("converted: %d (1 done, -1 stopped, 0 failed)\n", result);
    }
    std::free(table);
    dlclose(library);
    return result == 1 ? 0 : 1;
}
