/*
 * Builds the regular and bold lists of fallback font files from one table of roles.
 * findFallbackFonts() first tries the fixed paths in the table and takes them if the files are all
 * there. Otherwise chainFor() asks fontconfig through match() role by role, with a role's fixed
 * path as the second choice. The order of the table is the order of the chains, so moving a role
 * changes which face is tried first.
 */
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <system_error>

namespace engine {
namespace {

struct ConfigCloser {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternCloser {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct LangSetCloser {
    void operator()(FcLangSet* l) const { FcLangSetDestroy(l); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigCloser>;
using PatternPtr = std::unique_ptr<FcPattern, PatternCloser>;
using LangSetPtr = std::unique_ptr<FcLangSet, LangSetCloser>;

// The two paths are either both set or both null; a role without them can be filled by fontconfig
// alone.
struct Role {
    const char* family;
    const char* lang;    // nullptr: any
    char32_t probe;      // a codepoint the face must have to be any use in this role
    const char* script;  // HarfBuzz script tag for the role ("" to guess)
    const char* regularPath;
    const char* boldPath;
};

// The probes are a Cyrillic letter for the general faces, a Thai one for the Thai face and a plain
// A for the last resort.
constexpr std::array kRoles{
    Role{"Noto Sans", nullptr, U'Ж', "", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    Role{"sans-serif", nullptr, U'Ж', "", nullptr, nullptr},
    Role{"Noto Sans Thai", "th", U'ก', "Thai",
         "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf"},
    Role{"DejaVu Sans", nullptr, U'A', "", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

// The error_code form does not throw, so a path that cannot be examined simply counts as missing.
bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Asks for the role's family, weight and language, and accepts the answer only if it has the probe
// character and names a file that exists. Nothing is returned otherwise, or when there is no
// configuration, and chainFor() then turns to the fixed path.
std::optional<FontFile> match(FcConfig* config, const Role& role, bool bold) {
    if (config == nullptr) return std::nullopt;
    PatternPtr pattern{FcPatternCreate()};
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(role.family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (role.lang != nullptr) {
        LangSetPtr langs{FcLangSetCreate()};
        FcLangSetAdd(langs.get(), reinterpret_cast<const FcChar8*>(role.lang));
        FcPatternAddLangSet(pattern.get(), FC_LANG, langs.get());  // copies the set
    }
    // FcFontMatch expects a pattern that has been through both substitutions: first the
    // configuration's rules, such as aliases for sans-serif, then defaults for what is still
    // unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr found{FcFontMatch(config, pattern.get(), &result)};
    if (!found) return std::nullopt;

    // fontconfig always answers with its closest face; it is only useful if it has the script.
    FcCharSet* chars = nullptr;
    // The character set and the file name belong to the found pattern and are not freed here.
    // FontFile copies the path while the pattern is still alive.
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &chars) != FcResultMatch ||
        !FcCharSetHasChar(chars, role.probe) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // The result is not checked: a pattern without an index leaves 0, the first face in the file.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    FontFile face{reinterpret_cast<const char*>(file), index, role.script};
    if (!fileExists(face.path)) return std::nullopt;
    return face;
}

std::vector<FontFile> chainFor(FcConfig* config, bool bold) {
    std::vector<FontFile> chain;
    // Two roles can lead to the same face, for example when sans-serif resolves to Noto Sans. The
    // first entry stays, with its script. The index is compared too, since one collection file can
    // hold several faces.
    auto add = [&chain](FontFile face) {
        const bool known = std::any_of(chain.begin(), chain.end(), [&face](const FontFile& f) {
            return f.path == face.path && f.faceIndex == face.faceIndex;
        });
        if (!known) chain.push_back(std::move(face));
    };
    for (const Role& role : kRoles) {
        // If fontconfig has no usable face and the fixed file is missing as well, the role adds
        // nothing and the chain is shorter, possibly empty.
        if (auto face = match(config, role, bold)) {
            add(*face);
        } else if (const char* fixed = bold ? role.boldPath : role.regularPath;
                   fixed != nullptr && fileExists(fixed)) {
            add(FontFile{fixed, 0, role.script});
        }
    }
    return chain;
}

// The Debian fonts we install, when all are there: asking fontconfig costs a noticeable part of
// the start-up.
std::optional<FontChains> packagedFonts() {
    FontChains chains;
    for (const Role& role : kRoles) {
        if (!role.regularPath || !role.boldPath) continue;  // a fontconfig-only fallback
        // One missing file drops the whole result, so the chains come either from the fixed paths
        // alone or from the fontconfig search, not from a half-filled list.
        if (!fileExists(role.regularPath) || !fileExists(role.boldPath)) return std::nullopt;
        chains.regular.push_back(FontFile{role.regularPath, 0, role.script});
        chains.bold.push_back(FontFile{role.boldPath, 0, role.script});
    }
    return chains;
}

}  // namespace

FontChains findFallbackFonts() {
    // With the packaged files in place fontconfig is not started at all, and each chain has three
    // faces.
    if (auto packaged = packagedFonts()) return *packaged;
    // A private configuration, so discovery leaves no fontconfig state behind.
    const ConfigPtr config{FcInitLoadConfigAndFonts()};
    return FontChains{chainFor(config.get(), false), chainFor(config.get(), true)};
}

}  // namespace engine
