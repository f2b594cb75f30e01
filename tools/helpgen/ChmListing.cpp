// The last step of compiling a help file: makes the directory header name the
// first and the last listing chunk. chmcmd names its second chunk the first,
// so a listing of the file (and every tool that lists or extracts it) misses
// the entries of the chunk before it.
//
// usage: zt_chmlisting <help file>
#include <iostream>

#include "help/ChmLayout.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zt_chmlisting <help file>\n";
        return 2;
    }
    if (!ChmLayout::MendListingEnds(argv[1])) {
        std::cerr << "zt_chmlisting: " << argv[1] << " is not a sound help file whose listing chunks form one chain\n";
        return 1;
    }
    return 0;
}
