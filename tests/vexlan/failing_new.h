// Allocation functions that a test can make fail, for white-box tests of
// what the library does when memory runs out. They replace the process's
// own: include this header in exactly one source file of a test program.
// Unarmed, they behave as usual.
#ifndef VEXLAN_TESTS_FAILING_NEW_H
#define VEXLAN_TESTS_FAILING_NEW_H

#include <cstdlib>
#include <new>

namespace vexlan_test {

// Armed, every operator new of this process fails.
inline bool newFails = false;

// Arms the failure for its lifetime.
struct FailingNew {
    FailingNew() { newFails = true; }
    ~FailingNew() { newFails = false; }
    FailingNew(const FailingNew&) = delete;
    FailingNew& operator=(const FailingNew&) = delete;
};

} // namespace vexlan_test

// They pair malloc with free, which GCC cannot tell from inside the
// replacements themselves.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (vexlan_test::newFails) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif // VEXLAN_TESTS_FAILING_NEW_H
