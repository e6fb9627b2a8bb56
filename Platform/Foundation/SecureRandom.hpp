#pragma once
// Cryptographically strong random bytes (OpenSSL underneath).
#include <cstddef>
#include <cstdint>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Data.hpp"

namespace fnd {

class FOUNDATION_EXPORT SecureRandom {
public:
    static Data bytes(std::size_t count);
    // Uniform in [0, upperBound); 0 when upperBound is 0.
    static std::uint64_t uniform(std::uint64_t upperBound);
};

} // namespace fnd
