// tessellon_manpage FILE VERSION: writes the manual page of `tessellon`,
// made from the program's own option table.
#include "main/ManPage.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tessellon_manpage FILE VERSION\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tessellon::manPage(argv[2]);
    out.close();
    if (!out) {
        std::cerr << "tessellon_manpage: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
