/*
 * Computes digests and HMACs in one call each with OpenSSL and returns the raw bytes. The public
 * overloads only pass pointer and length to two local helpers, so a text and a Data with equal
 * bytes give equal results. A failure reported by OpenSSL becomes empty Data.
 */
#include "Platform/Foundation/Digest.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace fnd {

namespace {

Data digest(const EVP_MD* md, const void* p, std::size_t n) {
    Data out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(p, n, out.data(), &len, md, nullptr) != 1) return {};
    // The buffer starts at the largest digest size and is cut to the length OpenSSL reports.
    out.resize(len);
    return out;
}

Data hmac(const void* key, std::size_t keyLen, const void* msg, std::size_t msgLen) {
    Data out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    // HMAC takes an int key length; keys that long do not occur.
    static const unsigned char empty = 0;
    // Empty input may carry a null pointer, so the address of a dummy byte goes in with length
    // zero.
    if (!HMAC(EVP_sha256(), keyLen ? key : &empty, static_cast<int>(keyLen),
              msgLen ? static_cast<const unsigned char*>(msg) : &empty, msgLen, out.data(), &len))
        return {};
    out.resize(len);
    return out;
}

} // namespace

Data Digest::sha256(const Data& data) { return digest(EVP_sha256(), data.data(), data.size()); }
Data Digest::sha256(std::string_view bytes) { return digest(EVP_sha256(), bytes.data(), bytes.size()); }
Data Digest::md5(const Data& data) { return digest(EVP_md5(), data.data(), data.size()); }
Data Digest::md5(std::string_view bytes) { return digest(EVP_md5(), bytes.data(), bytes.size()); }

Data Digest::hmacSha256(const Data& key, const Data& message) {
    return hmac(key.data(), key.size(), message.data(), message.size());
}
Data Digest::hmacSha256(std::string_view key, std::string_view message) {
    return hmac(key.data(), key.size(), message.data(), message.size());
}

} // namespace fnd
