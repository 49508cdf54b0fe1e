// Writes the program's icon as PNG files for the icon theme's fixed sizes:
//   icon-export DIR SIZE...   ->   DIR/SIZExSIZE/apps/NAME.png
// The same drawing as the window's icon, so the desktop's menu and the window agree.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/WindowIcon.h"
#include "engine/render/Png.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const auto folder = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        std::string error;
        if (!engine::savePng(art::paintWindowIcon(size), folder / (APP_PACKAGE_ID ".png"),
                             &error)) {
            std::fprintf(stderr, "icon-export: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
