#pragma once
// One stored reply of the URL cache.
#include "Platform/Foundation/Date.hpp"
#include "Platform/Http/Bytes.hpp"
#include "Platform/Http/HTTPURLResponse.hpp"

namespace http {

struct CachedURLResponse {
    HTTPURLResponse response;
    Bytes data;
    fnd::Date storedAt;

    bool operator==(const CachedURLResponse& other) const = default;
};

} // namespace http
