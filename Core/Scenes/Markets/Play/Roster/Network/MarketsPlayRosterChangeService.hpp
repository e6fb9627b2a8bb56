/*
 * Builds the request that changes one team's roster. The path prefix is a template argument, so
 * each prefix makes a service type of its own over the same code, while the caller hands in the
 * body and the HTTP method. The accessors only read what the constructor stored.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

// Purchase ("purchase", POST) and release ("free", PUT) for a team, after
// `Path`: the body and the method are the cart repository's.
template <MarketsCreateKeyText Path>
class MarketsPlayRosterChangeService
    : public MarketsService<MarketsPlayRosterChangeService<Path>, std::vector<MarketsPlayRosterPurchasePlayerRespnse>> {
public:
    using Body = std::vector<MarketsPlayRosterPurchasePlayerRequest>;
    // The method doesn't follow from Path, so the caller must pass the two that belong together.
    MarketsPlayRosterChangeService(std::string division, std::int64_t teamId, std::optional<Body> body, http::HTTPMethod method)
        : division(std::move(division)), teamId(teamId), body(std::move(body)), httpMethod(method) {}
    // Path has to end in a slash, since none is added: team 42 gives "v1/admin/action/purchase/",
    // the division, then "/42".
    std::string path() const { return Path.text + marketsPathSegment(division) + "/" + std::to_string(teamId); }
    http::HTTPMethod method() const { return httpMethod; }
    // Declaring this name hides the base's request overloads; the using-declaration after it
    // brings them back.
    std::optional<Body> request() const { return body; }
    using MarketsService<MarketsPlayRosterChangeService, std::vector<MarketsPlayRosterPurchasePlayerRespnse>>::request;
    std::string division;
    std::int64_t teamId = 0;
    std::optional<Body> body;
    http::HTTPMethod httpMethod;
};
using MarketsPlayRosterPurchaseService = MarketsPlayRosterChangeService<"v1/admin/action/purchase/">;

} // namespace drovo
