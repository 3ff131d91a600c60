// A program linked with the Vexlan library: it calls the library's
// functions directly, by their names in vexlan/vexlan.h.
#include <vexlan/vexlan.h>

#include <cstdio>
#include <cstdlib>

int main() {
    // The master options file lies below "topdir": the installation's share
    // folder (Vexlan_SHARE_DIR of the CMake package, the variable topdir of
    // vexlan.pc), with its trailing separator. A value the user has set wins.
    setenv("topdir", VEXLAN_TOPDIR, 0);

    // The first call fills the format catalogue; the table is not needed
    // when the library is linked.
    std::free(vexlan_entry_point());
    std::printf("Vexlan %s\n", Vexlan_build_version());

    char name[] = "housing.stp";
    const int type = VxGetGeometryTypeFromFile(name);
    char hostName[64];
    std::snprintf(hostName, sizeof hostName, "%s", VxGetGeometrySolvaneNameFromType(type));
    std::printf("%s is %s; its file-dialog filter: %s\n", name, VxGetGeometryNameFromType(type),
                VxGetFileExtensions(hostName));

    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    int count = 0;
    const int isReader = 0;
    if (VxGetCadOptionData(type, isReader, &names, &values, &details, &count) != 1) {
        std::fprintf(stderr, "no options: is topdir right? (%s)\n", std::getenv("topdir"));
        return 1;
    }
    std::printf("options of the %s writer: %d\n", VxGetGeometryNameFromType(type), count);
    for (int i = 0; i < count; ++i) {
        if (i < 3) std::printf("  %s = %s\n", names[i], values[i]);
        std::free(names[i]);
        std::free(values[i]);
        std::free(details[i]);
    }
    std::free(names);
    std::free(values);
    std::free(details);
    return 0;
}
