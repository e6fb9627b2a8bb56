#pragma once
#include <cstdint>
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

// One record of the market (an auction, a round, an envelope, a movement),
// its identifier after the market (a number as its digits), then `Tail`:
// `Method` unless its creator says.
template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class Response,
          http::HTTPMethod Method = http::HTTPMethod::get, MarketsCreateKeyText Tail = "">
class MarketsPlayKindRecord final
    : public MarketsService<MarketsPlayKindRecord<Prefix, Words, Response, Method, Tail>, Response> {
public:
    MarketsPlayKindRecord(std::string division, std::string marketId, std::string recordId, http::HTTPMethod method = Method)
        : division(std::move(division)), marketId(std::move(marketId)), recordId(std::move(recordId)), httpMethod(method) {}
    MarketsPlayKindRecord(std::string division, std::string marketId, std::int64_t recordId)
        : MarketsPlayKindRecord(std::move(division), std::move(marketId), std::to_string(recordId)) {}
    std::string path() const {
        return marketsPlayKindPath(Prefix.text, Words.text, division, marketId) + "/" + marketsPathSegment(recordId) + Tail.text;
    }
    http::HTTPMethod method() const { return httpMethod; }

    std::string division;
    std::string marketId;
    std::string recordId;
    http::HTTPMethod httpMethod;
};

} // namespace drovo
