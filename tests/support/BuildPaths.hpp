#pragma once
// Where the build put things the tests read or run: the program, the checkout,
// the look check's lists and what its walks saw. The paths reach one source of
// the support library only (BuildPaths.cpp): in a test batch's own flags they
// would make every clone elsewhere miss the compiler cache for that batch.
namespace drovo::test {

// The drovo program of this build.
const char* drovoBinary();
// The checkout's root.
const char* sourceDir();
// tests/Looks/expected-faults of the checkout.
const char* looksExpectedDir();
// The folder in the build tree the walks write what they saw into.
const char* looksVisitedDir();

} // namespace drovo::test

#define DROVO_BINARY (::drovo::test::drovoBinary())
#define DROVO_SOURCE_DIR (::drovo::test::sourceDir())
#define DROVO_LOOKS_EXPECTED (::drovo::test::looksExpectedDir())
#define DROVO_LOOKS_VISITED (::drovo::test::looksVisitedDir())
