#include "Platform/Foundation/HeapRetention.hpp"

#include <malloc.h>
#include <algorithm>
#include <climits>

namespace fnd {

void retainFreedHeap(std::size_t bytes) {
    // Under a sanitizer the call reaches its own allocator, which ignores it.
    const int kept = bytes > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytes);
    mallopt(M_TRIM_THRESHOLD, kept);
    // Setting the trim threshold stops the allocator from raising its mapping
    // threshold by itself, so every block over 128 KB (a frame's pictures: a
    // few megabytes each, several a frame) would be mapped and faulted in anew;
    // such blocks come from the kept heap too.
    mallopt(M_MMAP_THRESHOLD, std::min(kept, 32 << 20));
}

} // namespace fnd
