#pragma once
#include <string>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindListPaths.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

// A kind's endpoints of one shape, named by values: the kind's prefix
// ("v1/standard/") and the endpoint's words ("action/freeagency/"), then
// division "/" market, each one percent-encoded path segment (a record's
// identifier one more), so plain identifiers keep the documented paths and
// "." or ".." fail unsent. A kind names each endpoint as an alias of one of
// them; changes never use a stored reply (MarketsService). They are final:
// the requests call the endpoint's own `path()`, so a subclass's would be
// ignored. A kind that needs a class of its own (one it declares ahead) derives
// from `MarketsPlayKindRecordSendOf` naming itself, whose members it then may hide.

// A GET of the market; a kind's item request has no words of its own.
template <MarketsCreateKeyText Prefix, MarketsCreateKeyText Words, class Response>
class MarketsPlayKindRecordGet final : public MarketsService<MarketsPlayKindRecordGet<Prefix, Words, Response>, Response> {
public:
    MarketsPlayKindRecordGet(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const { return marketsPlayKindPath(Prefix.text, Words.text, division, marketId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }

    std::string division;
    std::string marketId;
};

// The item request of a kind: GET the kind's prefix ("v1/standard/action/"), the division, "/" and the market.
template <MarketsCreateKeyText Prefix, class Record>
using MarketsPlayKindItemService = MarketsPlayKindRecordGet<Prefix, "", Record>;

} // namespace drovo
