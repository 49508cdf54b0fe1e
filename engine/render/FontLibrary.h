#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One face in a fallback chain and the script HarfBuzz should shape it as ("" lets it guess).
struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
    std::string script;
};

// The fallback chains for both weights: primary Latin/Cyrillic/Greek, Thai, DejaVu Sans.
struct FontChains {
    std::vector<FontFile> regular;
    std::vector<FontFile> bold;
};

// Asks fontconfig for each role, falling back to the Debian paths; lists only files that exist.
FontChains findFallbackFonts();

}  // namespace engine
