/*
 * Offers stateless hash functions returning raw bytes, 32 for the SHA-256 forms and 16 for MD5.
 */
#pragma once
// Message digests and keyed hashes (OpenSSL underneath).
#include <string_view>

#include "FoundationExport.hpp"
#include "Platform/Foundation/Data.hpp"

namespace fnd {

class FOUNDATION_EXPORT Digest {
public:
    static Data sha256(const Data& data);
    static Data sha256(std::string_view bytes);
    static Data md5(const Data& data);
    static Data md5(std::string_view bytes);
    // The key comes first; both parameters share a type, so the compiler cannot catch a swap.
    static Data hmacSha256(const Data& key, const Data& message);
    static Data hmacSha256(std::string_view key, std::string_view message);
};

} // namespace fnd
