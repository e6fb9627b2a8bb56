#pragma once
// One page of a markets list and the cursor of the next page (none on the last).
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"

namespace drovo {

struct MarketsListResponse : MarketsNetworkResponse {
    std::vector<MarketsListItemDTO> markets;
    std::optional<std::string> lastMarketId;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("mkts", &MarketsListResponse::markets),
                          optional("lstid", &MarketsListResponse::lastMarketId)};
    }
};

} // namespace drovo
