#include "Platform/Foundation/HeapRetention.hpp"

#include <climits>
#include <malloc.h>

namespace fnd {

void retainFreedHeap(std::size_t bytes) {
    // Under a sanitizer the call reaches its own allocator, which ignores it.
    mallopt(M_TRIM_THRESHOLD, bytes > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytes));
}

} // namespace fnd
