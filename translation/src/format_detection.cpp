// Format of a file judged by its name.
#include "vexlan/vexlan.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

// An extension is tested against these rules in order; the first whose text
// begins the extension gives the format. "prt" belongs to ProE before UG, so
// detection never answers UG.
struct DetectionRule {
    std::string_view prefix;
    VexlanGeometryType type;
};

constexpr DetectionRule kDetectionRules[] = {
    {"model", VX_CATIAV4},
    {"exp", VX_CATIAV4},
    {"session", VX_CATIAV4},
    {"CATPart", VX_CATIAV5},
    {"CATProduct", VX_CATIAV5},
    {"CGR", VX_CATIAV5},
    {"igs", VX_IGES},
    {"iges", VX_IGES},
    {"kvp", VX_KARVEX},
    {"kva", VX_KARVEX},
    {"jt", VX_JT},
    {"sat", VX_ACIS},
    {"sab", VX_ACIS},
    {"asat", VX_ACIS},
    {"asab", VX_ACIS},
    {"x_t", VX_PARASOLID},
    {"xmt_txt", VX_PARASOLID},
    {"x_b", VX_PARASOLID},
    {"xmt_bin", VX_PARASOLID},
    {"prt", VX_PROE},
    {"asm", VX_PROE},
    {"sldprt", VX_SOLIDWORKS},
    {"sldasm", VX_SOLIDWORKS},
    {"stp", VX_STEP},
    {"step", VX_STEP},
    {"vda", VX_VDA},
};
constexpr std::size_t kRuleCount = std::size(kDetectionRules);
static_assert(kRuleCount == 26);

// The rules grouped by the first character of their text, each group in the
// order of the table: only the group of an extension's first character can
// hold a rule whose text begins the extension.
struct RulesByFirstCharacter {
    // The rules of character c are rules[first[c]] up to rules[first[c + 1]].
    std::array<unsigned char, 257> first{};
    std::array<unsigned char, kRuleCount> rules{};
};

constexpr RulesByFirstCharacter groupRules() {
    RulesByFirstCharacter groups;
    std::array<unsigned char, 256> count{};
    for (const DetectionRule& rule : kDetectionRules)
        ++count[static_cast<unsigned char>(rule.prefix.front())];
    for (std::size_t c = 0; c < 256; ++c)
        groups.first[c + 1] = static_cast<unsigned char>(groups.first[c] + count[c]);
    std::array<unsigned char, 256> filled{};
    for (std::size_t rule = 0; rule < kRuleCount; ++rule) {
        const auto c = static_cast<unsigned char>(kDetectionRules[rule].prefix.front());
        groups.rules[groups.first[c] + filled[c]++] = static_cast<unsigned char>(rule);
    }
    return groups;
}

constexpr RulesByFirstCharacter kRulesByFirstCharacter = groupRules();

// Versioned Pro/E names such as "wheel.prt.3": the version follows the
// extension of the part or assembly.
constexpr const char* kVersionedProE[] = {".prt", ".asm"};

// The working text holds at most 31 characters of the extension; longer
// extensions keep their first 31 characters, which decides every rule since
// the longest rule text has ten.
constexpr std::size_t kWorkingTextLength = 31;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// True when the four characters before the dot at `dot` are ".prt" or ".asm".
bool followsProEExtension(const char* name, const char* dot) {
    if (dot - name < 4) return false;
    for (const char* ext : kVersionedProE)
        if (std::strncmp(dot - 4, ext, 4) == 0) return true;
    return false;
}

} // namespace

int VxGetGeometryTypeFromFile(char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return VX_UNKNOWN;

    // The extension follows the last dot, unless a path separator comes after
    // that dot: look back from the end for the first dot or separator.
    const char* start = fileName + std::strlen(fileName);
    while (start != fileName && start[-1] != '.' && !isPathSeparator(start[-1]))
        --start;
    if (start == fileName || start[-1] != '.') return VX_UNKNOWN;
    const char* const dot = start - 1;

    // The working text: the extension up to its first blank, read in place.
    std::size_t length = 0;
    while (length < kWorkingTextLength && start[length] != '\0' && !isSpace(start[length]))
        ++length;
    const std::string_view extension(start, length);

    if (!extension.empty()) {
        const auto c = static_cast<unsigned char>(extension.front());
        for (std::size_t i = kRulesByFirstCharacter.first[c];
             i < kRulesByFirstCharacter.first[c + 1]; ++i) {
            const DetectionRule& rule = kDetectionRules[kRulesByFirstCharacter.rules[i]];
            if (extension.starts_with(rule.prefix)) return rule.type;
        }
    }

    if (allDigits(extension) && followsProEExtension(fileName, dot)) return VX_PROE;
    return VX_UNKNOWN;
}
