#pragma once

// Replaces the program's operator new, so only one source of a program may include this. It is kept
// out of the tests' support library, where it would blunt the sanitizers in every other program.

#include <cstdlib>
#include <new>

namespace ombrila {

inline thread_local int allocationsOfThread = 0;

/// How often `work` allocates on the calling thread.
template <class Work>
int allocationsDuring(const Work& work) {
    const int before = allocationsOfThread;
    work();
    return allocationsOfThread - before;
}

}  // namespace ombrila

// Not inlined, or the compiler takes the pairing of new and free for a mistake.

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++ombrila::allocationsOfThread;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
