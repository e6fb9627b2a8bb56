#pragma once
// The markets list endpoint: the current, scheduled or expired markets of a
// division, the last two paged by the cursor of the previous page. Held by
// shared reference; its repository keeps type, division and cursor in step.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsListItemDTO.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// One page of a markets list and the cursor of the next page (none on the last).
struct MarketsListResponse : MarketsNetworkResponse {
    std::vector<MarketsListItemDTO> markets;
    std::optional<std::string> lastMarketId;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("mkts", &MarketsListResponse::markets),
                          optional("lstid", &MarketsListResponse::lastMarketId)};
    }
};

class CORE_EXPORT MarketsListService : public MarketsService<MarketsListService, MarketsListResponse> {
public:
    MarketsListService(MarketsListType type, std::string division, std::optional<std::string> lastMarketId = {})
        : type(type), division(std::move(division)), lastMarketId(std::move(lastMarketId)) {}

    // Division and cursor come from outside and are percent-encoded.
    std::string path() const;
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    MarketsListType type;
    std::string division;
    std::optional<std::string> lastMarketId;
};

} // namespace drovo
