// ipcremove [--report] KEYFILE...
//
// Removes the style's shared image segment and its lock keyed by each
// KEYFILE, as the toolkit's programs make them when run in the folder that
// holds it. With --report, names what it found and fails if anything was
// there.
#include "stylesegment.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    int first = 1;
    const bool report = argc > 1 && std::strcmp(argv[1], "--report") == 0;
    if (report)
        ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: ipcremove [--report] KEYFILE...\n");
        return 2;
    }
    int found = 0;
    for (int i = first; i < argc; ++i) {
        const key_t key = VxmTest::styleKey(argv[i]);
        if (key == -1) {
            std::perror(argv[i]);
            return 2;
        }
        const int removed = VxmTest::removeStyleSegment(key);
        found += removed != 0;
        if (report && (removed & VxmTest::Segment))
            std::printf("left behind: segment 0x%08x of %s\n", unsigned(key), argv[i]);
        if (report && (removed & VxmTest::Lock))
            std::printf("left behind: semaphore 0x%08x of %s\n", unsigned(key), argv[i]);
    }
    return report && found ? 1 : 0;
}
