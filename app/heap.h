#pragma once

#include <malloc.h>

namespace ombrila {

/// Call before any thread starts. Pictures are decoded by whichever worker comes next; with a heap
/// for each thread, every one of them would keep megabytes that the others cannot use.
inline void shareOneHeap() {
#ifdef M_ARENA_MAX
    ::mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace ombrila
