// Writes the manual page made from the command line's own tables:  manpage-export FILE
#include <cstdio>
#include <fstream>

#include "tools/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << tools::manPage();
    return out.good() ? 0 : 1;
}
