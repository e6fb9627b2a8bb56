#pragma once
// The shop service's payload: the personal address to open ("uri", required).
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ShopServiceResponse {
    std::string uri;
    static auto fields() { return std::tuple{fnd::json::required("uri", &ShopServiceResponse::uri)}; }
    bool operator==(const ShopServiceResponse&) const = default;
};

} // namespace drovo
