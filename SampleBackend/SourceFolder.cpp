#include "SampleBackend/SourceFolder.hpp"

namespace drovo::sample {

// The path reaches this source only: in the batches' flags it would make a
// clone elsewhere miss the compiler cache for the whole back-end.
std::filesystem::path sourceFolder() {
#ifdef DROVO_SAMPLE_BACKEND_DIR
    return DROVO_SAMPLE_BACKEND_DIR;
#else
    return "SampleBackend";
#endif
}

} // namespace drovo::sample
