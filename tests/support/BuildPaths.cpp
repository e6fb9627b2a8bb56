#include "support/BuildPaths.hpp"

namespace drovo::test {

// Each comes from the build (tests/CMakeLists.txt); a build without one gets
// the path as seen from the checkout's root.
const char* drovoBinary() {
#ifdef DROVO_BUILD_BINARY
    return DROVO_BUILD_BINARY;
#else
    return "build-asan/bin/drovo";
#endif
}

const char* sourceDir() {
#ifdef DROVO_BUILD_SOURCE_DIR
    return DROVO_BUILD_SOURCE_DIR;
#else
    return ".";
#endif
}

const char* looksExpectedDir() {
#ifdef DROVO_BUILD_LOOKS_EXPECTED
    return DROVO_BUILD_LOOKS_EXPECTED;
#else
    return "tests/Looks/expected-faults";
#endif
}

const char* looksVisitedDir() {
#ifdef DROVO_BUILD_LOOKS_VISITED
    return DROVO_BUILD_LOOKS_VISITED;
#else
    return "build-asan/tests/looks-visited";
#endif
}

} // namespace drovo::test
