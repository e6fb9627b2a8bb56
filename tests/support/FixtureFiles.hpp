#pragma once
// The bytes of a file under tests/fixtures (empty when it is missing).
#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "support/FixturesDir.hpp"

namespace drovo::test {

inline fnd::Data fixtureBytes(const std::string& relativePath) {
    std::ifstream in(std::string(drovo::test::fixturesDir()) + "/" + relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace drovo::test
