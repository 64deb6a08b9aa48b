// Every allocation passes here on its way to the C library's allocator, and the address that it returns to tells whose
// code made it: that of the program and of the libraries that it links, or that of a library loaded later, which is
// the GL driver. A block counts with the code that frees it, and a library almost always frees its own.
#include "bench/Allocations.h"

#include <elf.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>

namespace {

// Stands in for the C allocation functions and for operator new and delete, forwards them to
// glibc, and keeps two tallies: calls of operator new per thread, and bytes held by late code for
// the whole process. FindEarlyCode records the code spans present at start-up, sorts them and
// publishes them through a flag; until then no bytes are tallied. The exported functions take
// their own return address and pass it down to Weigh, which adds or subtracts a block's size if
// that address is outside the recorded spans.
thread_local size_t allocations = 0;

}  // namespace

// Plain malloc calls do not count here. In a sanitizer build nothing raises the counter, so it
// stays 0.
size_t AllocationCount() { return allocations; }

size_t HeapBytes() {
    // uordblks leaves out the large blocks that glibc maps directly from the system; hblkhd holds
    // those, so the sum covers both.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The sanitizers bring their own allocators; figures from such a build mean nothing anyway.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

extern "C" {
// glibc's own entry points. The replacements below must call these, since calling malloc or free
// by name would come straight back to them.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

// Half open: `end` is the first address past the code.
struct Span {
    uintptr_t begin, end;
};

// The code of what was loaded before main, in order; written once, before any other thread exists. Most blocks are
// asked for by the program's own code, which is looked at first.
std::array<Span, 1024> earlyCode;
size_t earlySpans = 0;
// Also entered in earlyCode. While it is {0, 0} it matches no address, because no unsigned number
// is below 0.
Span programCode{0, 0};
// Stored with release after the table is sorted and loaded with acquire, so a thread that sees
// true also sees the finished table.
std::atomic<bool> earlyCodeKnown = false;
// Signed, because late code may free a block that early code made, which subtracts bytes that were
// never added.
std::atomic<int64_t> lateCodeBytes = 0;

// Visits the loadable, executable segments of one object. Segment addresses are relative to where
// the object was loaded: base 0x7000 with an offset of 0x1000 and a size of 0x500 gives 0x8000 to
// 0x8500.
template <class Visit>
void ForEachCodeSpan(dl_phdr_info* object, Visit visit) {
    for (int header = 0; header < object->dlpi_phnum; ++header) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[header];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X))
            visit(Span{object->dlpi_addr + segment.p_vaddr, object->dlpi_addr + segment.p_vaddr + segment.p_memsz});
    }
}

bool IsEarly(uintptr_t address) {
    // One comparison tests both bounds. With a span of 100 to 150, address 120 gives 20 < 50,
    // while 90 wraps round to a huge number and fails.
    if (address - programCode.begin < programCode.end - programCode.begin) return true;
    const Span* const first = earlyCode.data();
    // Finds the first span that begins after the address, so the one before it is the sole
    // candidate. With spans 10 to 20 and 30 to 40, address 25 lands on the second, and 25 is not
    // below the first one's end of 20. This needs the spans sorted and not overlapping.
    const Span* const after = std::upper_bound(first, first + earlySpans, address,
                                               [](uintptr_t at, const Span& span) { return at < span.begin; });
    return after != first && address < (after - 1)->end;
}

bool FromLateCode(const void* caller) {
    return earlyCodeKnown.load(std::memory_order_acquire) && !IsEarly(reinterpret_cast<uintptr_t>(caller));
}

// Uses the size that the allocator really set aside, not the one requested, because a free does
// not know the request and must subtract what was added. The block must still be live; null is
// ignored.
void Weigh(void* block, const void* caller, int64_t sign) {
    if (block && FromLateCode(caller))
        lateCodeBytes.fetch_add(sign * static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

// 101 is the earliest priority open to programs, so this runs ahead of the program's ordinary
// static constructors.
__attribute__((constructor(101))) void FindEarlyCode() {
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            // The program comes first, and its code is one span, unless a linker splits it.
            const bool program = earlySpans == 0;
            ForEachCodeSpan(object, [&](Span span) {
                if (program && programCode.end == 0) programCode = span;
                // Spans past the table's 1024 entries are left out, and their code would then
                // count as late.
                if (earlySpans < earlyCode.size()) earlyCode[earlySpans++] = span;
            });
            return 0;
        },
        nullptr);
    // Objects arrive in load order, but the binary search in IsEarly needs them by address.
    std::sort(earlyCode.begin(), earlyCode.begin() + earlySpans,
              [](const Span& a, const Span& b) { return a.begin < b.begin; });
    earlyCodeKnown.store(true, std::memory_order_release);
}

// Calls glibc directly rather than the malloc below, which would weigh the block a second time
// with an address in this file as its caller. A size of 0 becomes 1, so that the result is a
// distinct block.
void* Allocate(size_t size, const void* caller) {
    ++allocations;
    void* block = __libc_malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    Weigh(block, caller, 1);
    return block;
}

void* AllocateAligned(size_t size, std::align_val_t alignment, const void* caller) {
    ++allocations;
    void* block = __libc_memalign(static_cast<size_t>(alignment), size ? size : 1);
    if (!block) throw std::bad_alloc();
    Weigh(block, caller, 1);
    return block;
}

void Release(void* block, const void* caller) {
    // Weighed before the free, after which the size may no longer be read.
    Weigh(block, caller, -1);
    __libc_free(block);
}

// value & (value - 1) clears the lowest set bit: 8 & 7 is 0, but 12 & 11 leaves 8. Zero is ruled
// out first.
bool IsPowerOfTwo(size_t value) { return value && !(value & (value - 1)); }

}  // namespace

std::vector<std::string> LateLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void* found) {
            bool late = false;
            ForEachCodeSpan(object, [&](Span span) { late = late || !IsEarly(span.begin); });
            if (late) static_cast<std::vector<std::string>*>(found)->emplace_back(object->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

// Clamped, since the tally can fall below zero and would turn into a huge size_t.
size_t LateCodeHeapBytes() { return static_cast<size_t>(std::max<int64_t>(lateCodeBytes.load(), 0)); }

// A macro, because it must expand in the exported function itself; inside a helper it would give
// an address in this file.
#define CALLER __builtin_return_address(0)

extern "C" {
void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    Weigh(block, CALLER, 1);
    return block;
}
void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    Weigh(block, CALLER, 1);
    return block;
}
void* realloc(void* block, size_t size) {
    const void* caller = CALLER;
    // Read before the call, which may free the old block. It is 0 for early callers, so the
    // subtraction below changes nothing for them.
    const int64_t before = block && FromLateCode(caller) ? static_cast<int64_t>(malloc_usable_size(block)) : 0;
    void* moved = __libc_realloc(block, size);
    // A failed resize leaves the old block alive, so the tally must stay. A size of 0 also returns
    // null but frees the block, so its bytes are taken off. A late block growing from 24 usable
    // bytes to 104 adds 80.
    if (moved || !size) {
        lateCodeBytes.fetch_sub(before, std::memory_order_relaxed);
        Weigh(moved, caller, 1);
    }
    return moved;
}
void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    Weigh(block, CALLER, 1);
    return block;
}
void* aligned_alloc(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    Weigh(block, CALLER, 1);
    return block;
}
int posix_memalign(void** result, size_t alignment, size_t size) {
    // The alignment must be a power of two and a multiple of the pointer size: with 8-byte
    // pointers 16 passes, while 4 and 24 give EINVAL. Errors are returned, and *result is left
    // alone.
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*)) return EINVAL;
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    Weigh(block, CALLER, 1);
    *result = block;
    return 0;
}
void free(void* block) { Release(block, CALLER); }
}

void* operator new(size_t size) { return Allocate(size, CALLER); }
void* operator new[](size_t size) { return Allocate(size, CALLER); }
// Allocate reports failure by throwing, which this form must turn into null.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, CALLER);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment, CALLER); }
void* operator new[](size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment, CALLER); }

// The size and alignment given to the forms below are not needed: glibc frees plain and aligned
// blocks alike.
void operator delete(void* block) noexcept { Release(block, CALLER); }
void operator delete[](void* block) noexcept { Release(block, CALLER); }
void operator delete(void* block, size_t) noexcept { Release(block, CALLER); }
void operator delete[](void* block, size_t) noexcept { Release(block, CALLER); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block, CALLER); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block, CALLER); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block, CALLER); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block, CALLER); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { Release(block, CALLER); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { Release(block, CALLER); }

#else

std::vector<std::string> LateLibraries() { return {}; }
size_t LateCodeHeapBytes() { return 0; }

#endif
