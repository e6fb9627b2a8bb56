#include "Platform/Foundation/SecureRandom.hpp"

#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace fnd {

namespace {
void fill(unsigned char* p, std::size_t n) {
    while (n > 0) {
        int chunk = n > 1 << 20 ? 1 << 20 : static_cast<int>(n);
        // The generator only fails when the system has no entropy source at
        // all; continuing with predictable bytes would be worse than stopping.
        if (RAND_bytes(p, chunk) != 1) std::abort();
        p += chunk;
        n -= static_cast<std::size_t>(chunk);
    }
}
} // namespace

Data SecureRandom::bytes(std::size_t count) {
    Data out(count);
    if (count) fill(out.data(), count);
    return out;
}

std::uint64_t SecureRandom::uniform(std::uint64_t upperBound) {
    if (upperBound == 0) return 0;
    // Rejection sampling keeps the distribution uniform.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % upperBound;
    for (;;) {
        std::uint64_t v;
        fill(reinterpret_cast<unsigned char*>(&v), sizeof v);
        if (v < limit) return v % upperBound;
    }
}

} // namespace fnd
