#pragma once
// The token market's endpoints besides the item: the free agents with their
// line-up, a purchase, the deletion of a purchase and the purchases list.
// Identifiers go into the path as one percent-encoded segment each (plain
// identifiers keep the documented paths); the list's cursor is the "lastId"
// query value written into the path beside "order=desc". The movements and
// deletion services are shared objects their repository rewrites between
// runs. Included by .cpp files only.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/MarketsService.hpp"
#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayTokenPurchaseItemDTO {
    std::optional<std::int64_t> tid;
    // A decimal number sent as text.
    std::optional<std::string> mday;
    std::optional<std::string> mid;
    std::optional<std::int64_t> pid;
    std::optional<std::int64_t> spnt;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseItemDTO, optional("tid", &Self::tid), optional("mday", &Self::mday),
                         optional("mid", &Self::mid), optional("pid", &Self::pid), optional("spnt", &Self::spnt))
    bool operator==(const MarketsPlayTokenPurchaseItemDTO&) const = default;
};

struct MarketsPlayTokenItemDTO : MarketsNetworkResponse {
    std::optional<MarketsTokenDTO> mkt;
    std::optional<std::int64_t> mday;
    std::optional<std::int64_t> prchs;
    std::optional<std::int64_t> budg;
    std::optional<std::string> mstr;
    std::optional<MarketsPlayTokenPurchaseItemDTO> mpuch;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenItemDTO, optional("mkt", &Self::mkt), optional("mday", &Self::mday),
                         optional("prchs", &Self::prchs), optional("budg", &Self::budg), optional("mstr", &Self::mstr),
                         optional("mpuch", &Self::mpuch))
};

// The body of a purchase: every key written, as numbers.
struct MarketsPlayTokenPurchaseRequest {
    std::int64_t pid = 0;
    std::int64_t tid = 0;
    std::int64_t mday = 0;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseRequest, required("pid", &Self::pid), required("tid", &Self::tid),
                         required("mday", &Self::mday))
    bool operator==(const MarketsPlayTokenPurchaseRequest&) const = default;
};

struct MarketsPlayTokenPurchaseResponse : MarketsNetworkResponse {
    std::optional<MarketsPlayTokenPurchaseItemDTO> mpuch;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenPurchaseResponse, optional("mpuch", &Self::mpuch))
};

// One page of purchases, newest first; "lstid" asks for the next one.
struct MarketsPlayTokenMovementsResponse : MarketsNetworkResponse {
    std::vector<MarketsPlayTokenPurchaseItemDTO> tmktp;
    std::optional<std::int64_t> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenMovementsResponse, required("tmktp", &Self::tmktp), optional("lstid", &Self::lstid))
    // Twenty purchases of player 5839 for 5 credits on matchday "8" by the
    // current team (as it is when first asked), "lstid" 0; built once.
    CORE_EXPORT static const MarketsPlayTokenMovementsResponse& sample();
};

struct MarketsPlayTokenFreeAgentDTO : MarketsNetworkResponse {
    std::optional<std::int64_t> pid;
    std::optional<bool> stop;
    std::optional<std::int64_t> stuts;
    std::optional<std::int64_t> perc;
    std::optional<std::string> tmchm;
    std::optional<std::string> tmcaw;
    std::optional<bool> home;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenFreeAgentDTO, optional("pid", &Self::pid), optional("stop", &Self::stop),
                         optional("stuts", &Self::stuts), optional("perc", &Self::perc), optional("tmchm", &Self::tmchm),
                         optional("tmcaw", &Self::tmcaw), optional("home", &Self::home))
};

inline constexpr MarketsCreateKeyText marketsTokenPrefix = "v1/token/";

using MarketsPlayTokenFreeAgentsService =
    MarketsPlayKindRecordGet<marketsTokenPrefix, "action/playerslineup/", std::vector<MarketsPlayTokenFreeAgentDTO>>;

// A class, as the purchase popup declares it ahead.
class MarketsPlayTokenPurchaseService final
    : public MarketsPlayKindRecordSendOf<MarketsPlayTokenPurchaseService, marketsTokenPrefix, "action/purchase/",
                                         MarketsPlayTokenPurchaseRequest, MarketsPlayTokenPurchaseResponse> {
public:
    using MarketsPlayKindRecordSendOf::MarketsPlayKindRecordSendOf;
};

class MarketsPlayTokenMovementsService
    : public MarketsService<MarketsPlayTokenMovementsService, MarketsPlayTokenMovementsResponse> {
public:
    MarketsPlayTokenMovementsService(std::string marketId, std::string division,
                                     std::optional<std::int64_t> teamId = std::nullopt,
                                     std::optional<std::int64_t> lastId = std::nullopt)
        : marketId(std::move(marketId)), division(std::move(division)), teamId(teamId), lastId(lastId) {}
    std::string path() const {
        std::string path = marketsPlayKindPath(marketsTokenPrefix.text, "purchases/", division, marketId);
        if (teamId) path += "/" + std::to_string(*teamId);
        return path + "?order=desc&lastId=" + (lastId ? std::to_string(*lastId) : std::string());
    }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::string marketId;
    std::string division;
    std::optional<std::int64_t> teamId;
    std::optional<std::int64_t> lastId;
};

// Answers the market item after the deletion.
class MarketsPlayTokenDeleteMovementService
    : public MarketsService<MarketsPlayTokenDeleteMovementService, MarketsPlayTokenItemDTO> {
public:
    MarketsPlayTokenDeleteMovementService(std::string division, std::string marketId, std::int64_t playerId = 0,
                                          std::int64_t teamId = 0, std::int64_t matchDay = 0)
        : division(std::move(division)), marketId(std::move(marketId)), playerId(playerId), teamId(teamId), matchDay(matchDay) {}
    std::string path() const {
        return marketsPlayKindPath(marketsTokenPrefix.text, "action/purchase/", division, marketId) + "/" +
               std::to_string(teamId) + "/" + std::to_string(matchDay) + "/" + std::to_string(playerId);
    }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    std::string division;
    std::string marketId;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::int64_t matchDay = 0;
};

using MarketsPlayTokenItemService = MarketsPlayKindItemService<"v1/token/action/", MarketsPlayTokenItemDTO>;

} // namespace drovo
