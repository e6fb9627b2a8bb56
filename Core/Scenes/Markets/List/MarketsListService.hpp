#pragma once
// The markets list endpoint: the current, scheduled or expired markets of a
// division, the last two paged by the cursor of the previous page. Held by
// shared reference; its repository keeps type, division and cursor in step.
#include <optional>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/List/MarketsListResponse.hpp"
#include "Core/Scenes/Markets/List/MarketsListType.hpp"
#include "CoreExport.hpp"

namespace drovo {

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
