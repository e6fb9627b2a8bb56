#pragma once
// The most heap memory a piece of code held at once above what was held when
// it started, for tests that check hostile input is refused in bounded memory.
// Measured through AddressSanitizer's allocator (its malloc hook samples the
// bytes in use); without AddressSanitizer nothing is measured and the answer
// is none. Other threads' allocations meanwhile count too, so a bound should
// leave room for them.
#include <atomic>
#include <cstddef>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define DROVO_TEST_PEAK_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DROVO_TEST_PEAK_HEAP 1
#endif
#endif

#ifdef DROVO_TEST_PEAK_HEAP
// The sanitizer runtime's allocator interface (GCC installs no header for it).
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
}
#endif

namespace drovo::test {

#ifdef DROVO_TEST_PEAK_HEAP
namespace peakheap {

inline std::atomic<bool>& measuring() {
    static std::atomic<bool> on{false};
    return on;
}
inline std::atomic<std::size_t>& peak() {
    static std::atomic<std::size_t> bytes{0};
    return bytes;
}
inline void onMalloc(const volatile void*, std::size_t) {
    if (!measuring().load(std::memory_order_relaxed)) return;
    std::size_t now = __sanitizer_get_current_allocated_bytes();
    std::size_t seen = peak().load(std::memory_order_relaxed);
    while (now > seen && !peak().compare_exchange_weak(seen, now, std::memory_order_relaxed)) {}
}
inline void onFree(const volatile void*) {}
inline bool installed() {
    static const bool done = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return done;
}

} // namespace peakheap
#endif

template <class F>
std::optional<std::size_t> peakHeapGrowth(F&& run) {
#ifdef DROVO_TEST_PEAK_HEAP
    if (!peakheap::installed()) {
        run();
        return std::nullopt;
    }
    std::size_t before = __sanitizer_get_current_allocated_bytes();
    peakheap::peak().store(before);
    peakheap::measuring().store(true);
    run();
    peakheap::measuring().store(false);
    std::size_t top = peakheap::peak().load();
    return top > before ? top - before : 0;
#else
    run();
    return std::nullopt;
#endif
}

} // namespace drovo::test
