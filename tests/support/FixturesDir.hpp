#pragma once
// The checkout's tests/fixtures folder, as an absolute path.
#include <string>

namespace drovo::test {

// Defined in one source: as a compile definition of every test program, the
// path would tie each test object to this checkout's place, and a clone
// elsewhere would miss the compiler cache for all of them.
const std::string& fixturesDir();

} // namespace drovo::test
