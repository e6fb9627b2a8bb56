#pragma once
// How much freed heap the process keeps for its next allocations.
#include <cstddef>

#include "FoundationExport.hpp"

namespace fnd {

// A synchronisation payload decodes into tens of megabytes of small blocks that are
// freed together once stored. Handing that memory back to the kernel after every
// payload makes the next one fault each page in again, which on a virtual machine
// costs several times the decoding itself; up to `bytes` of free heap are kept instead,
// and blocks of up to 32 MB (a window frame's pictures) are taken from it, not mapped.
// Called once at start, before other threads run.
FOUNDATION_EXPORT void retainFreedHeap(std::size_t bytes = std::size_t{64} << 20);

} // namespace fnd
