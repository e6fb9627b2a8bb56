/*
 * Picks the fixtures folder at compile time and returns one lasting string by reference.
 */
#include "support/FixturesDir.hpp"

namespace drovo::test {

const std::string& fixturesDir() {
#ifdef DROVO_FIXTURES_DIR
    static const std::string folder = DROVO_FIXTURES_DIR;
#else
    static const std::string folder = "tests/fixtures";
#endif
    return folder;
}

} // namespace drovo::test
