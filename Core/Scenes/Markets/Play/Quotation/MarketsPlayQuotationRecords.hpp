#pragma once
// The quotation kit's wire pieces that other kinds reuse: a player with a
// value ("id", "cost", both optional) and one element of a release body
// ("id", "cost", always sent). Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayQuotationItemPlayerDTO {
    std::optional<std::int64_t> cost;
    std::optional<std::int64_t> id;
    static auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayQuotationItemPlayerDTO;
        return std::tuple{optional("cost", &D::cost), optional("id", &D::id)};
    }
};

struct MarketsPlayQuotationReleasePlayerRequestItem {
    std::int64_t id = 0;
    std::int64_t cost = 0;
    bool operator==(const MarketsPlayQuotationReleasePlayerRequestItem&) const = default;
    static auto fields() {
        using namespace fnd::json;
        using D = MarketsPlayQuotationReleasePlayerRequestItem;
        return std::tuple{required("id", &D::id), required("cost", &D::cost)};
    }
};

} // namespace drovo
