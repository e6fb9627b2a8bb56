#pragma once
// The roster market's four endpoints (the administrator's free agents of a
// division, one team's roster with the rules, purchases and releases for a
// team) and the roster-info endpoints of the six kinds that load the playing
// team's roster. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Platform/Foundation/JsonCoder.hpp"

namespace drovo {

// A player identifier of a bare markets array: an empty array is no failure.
struct MarketsPlayerIdentifier : MarketsNetworkResponse {
    std::int64_t value = 0;
};

} // namespace drovo

namespace fnd::json {

template <>
struct Coder<drovo::MarketsPlayerIdentifier> {
    static bool decode(Node v, drovo::MarketsPlayerIdentifier& out, Decoder& d) {
        return Coder<std::int64_t>::decode(v, out.value, d);
    }
    static void encode(const drovo::MarketsPlayerIdentifier& x, Encoder& e) { e.writeInteger(x.value); }
};

} // namespace fnd::json

namespace drovo {

class MarketsPlayRosterFreeAgentsService
    : public MarketsService<MarketsPlayRosterFreeAgentsService, std::vector<MarketsPlayerIdentifier>> {
public:
    explicit MarketsPlayRosterFreeAgentsService(std::string division) : division(std::move(division)) {}
    std::string path() const { return "v1/admin/action/freeagency/" + marketsPathSegment(division); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
};

class MarketsPlayRosterInfoService : public MarketsService<MarketsPlayRosterInfoService, MarketsPlayRosterMarketInfoDTO> {
public:
    MarketsPlayRosterInfoService(std::string division, std::int64_t teamId) : division(std::move(division)), teamId(teamId) {}
    std::string path() const { return "v1/admin/action/roster/" + marketsPathSegment(division) + "/" + std::to_string(teamId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::int64_t teamId = 0;
};

// Purchase ("purchase", POST) and release ("free", PUT) for a team, after
// `Path`: the body and the method are the cart repository's.
template <MarketsCreateKeyText Path>
class MarketsPlayRosterChangeService
    : public MarketsService<MarketsPlayRosterChangeService<Path>, std::vector<MarketsPlayRosterPurchasePlayerRespnse>> {
public:
    using Body = std::vector<MarketsPlayRosterPurchasePlayerRequest>;
    MarketsPlayRosterChangeService(std::string division, std::int64_t teamId, std::optional<Body> body, http::HTTPMethod method)
        : division(std::move(division)), teamId(teamId), body(std::move(body)), httpMethod(method) {}
    std::string path() const { return Path.text + marketsPathSegment(division) + "/" + std::to_string(teamId); }
    http::HTTPMethod method() const { return httpMethod; }
    std::optional<Body> request() const { return body; }
    using MarketsService<MarketsPlayRosterChangeService, std::vector<MarketsPlayRosterPurchasePlayerRespnse>>::request;
    std::string division;
    std::int64_t teamId = 0;
    std::optional<Body> body;
    http::HTTPMethod httpMethod;
};
using MarketsPlayRosterPurchaseService = MarketsPlayRosterChangeService<"v1/admin/action/purchase/">;
using MarketsPlayRosterReleaseService = MarketsPlayRosterChangeService<"v1/admin/action/free/">;

// "v1/<kind>/action/roster/<division>/<market>", GET: the roster request of
// a kind named only by its kind; the kind names it as an alias.
template <MarketsType Kind>
class MarketsPlayKindRosterService : public MarketsPlayRosterEndpoint<MarketsPlayKindRosterService<Kind>> {
public:
    MarketsPlayKindRosterService(std::string division, std::string marketId)
        : division(std::move(division)), marketId(std::move(marketId)) {}
    std::string path() const {
        return "v1/" + kindWord(Kind) + "/action/roster/" + marketsPathSegment(division) + "/" + marketsPathSegment(marketId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    std::string marketId;
};

// The administrator's log: "v1/admin/purchases/closed/" (purchases) or
// ".../freeagency/" (releases), then the division (one path segment), and
// "?lastId=" with the cursor or nothing.
inline std::string marketsRosterMovementsPath(MarketsPlayMovementsListType listType, const std::string& owner,
                                              const std::string& division, const std::optional<std::int64_t>& ownerId,
                                              const std::optional<std::string>& lastId) {
    std::string path = listType == MarketsPlayMovementsListType::releasedPlayers ? "v1/admin/purchases/freeagency/"
                                                                                 : "v1/admin/purchases/closed/";
    path += owner + marketsPathSegment(division);
    if (ownerId) path += "/" + std::to_string(*ownerId);
    return path + marketsCursorQuery(lastId);
}

class MarketsPlayRosterMovementsService
    : public MarketsService<MarketsPlayRosterMovementsService, MarketsPlayRosterMovementsResponse> {
public:
    MarketsPlayRosterMovementsService(std::string division, MarketsPlayMovementsListType listType,
                                      std::optional<std::string> lastId = std::nullopt)
        : division(std::move(division)), listType(listType), lastId(std::move(lastId)) {}
    std::string path() const { return marketsRosterMovementsPath(listType, "", division, std::nullopt, lastId); }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string division;
    MarketsPlayMovementsListType listType;
    std::optional<std::string> lastId;
};

// One team's ("team/") or one player's ("player/") page of a list; the roster market has no market identifier.
template <MarketsCreateKeyText OwnerWord>
class MarketsPlayRosterOwnerMovementsService
    : public MarketsPlayMovementDetailEndpoint<MarketsPlayRosterOwnerMovementsService<OwnerWord>> {
public:
    MarketsPlayRosterOwnerMovementsService(std::string division, std::int64_t ownerId, MarketsPlayMovementsListType listType,
                                           std::optional<std::string> lastId = std::nullopt)
        : MarketsPlayMovementDetailEndpoint<MarketsPlayRosterOwnerMovementsService>({}, std::move(division), ownerId, listType,
                                                                                    std::move(lastId)) {}
    std::string path() const {
        return marketsRosterMovementsPath(this->listType, OwnerWord.text, this->division, this->ownerId, this->cursor);
    }
};

using MarketsPlayRosterTeamMovementsService = MarketsPlayRosterOwnerMovementsService<"team/">;
using MarketsPlayRosterPlayerMovementsService = MarketsPlayRosterOwnerMovementsService<"player/">;

} // namespace drovo
