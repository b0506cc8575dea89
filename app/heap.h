#pragma once

#include <malloc.h>

namespace ombrila {

/// Call before any thread starts.
inline void keepHeapSmall() {
#ifdef M_ARENA_MAX
    // Pictures are decoded by whichever worker comes next; with a heap for each thread, every one of
    // them would keep megabytes that the others cannot use.
    ::mallopt(M_ARENA_MAX, 1);
#endif
#ifdef M_MMAP_THRESHOLD
    // Pictures and textures of a megabyte or more come and go with the screens. In mappings of their
    // own they go back to the system when freed. Left to itself the library raises this threshold
    // after the first such block is freed, and every later one then leaves a hole in the heap.
    constexpr int kLargeBlock = 256 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace ombrila
