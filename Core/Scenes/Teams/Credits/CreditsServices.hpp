#pragma once
// The credits of the league's teams: read from the main API (GET
// "v1_legaSquadra/crediti", the league the headers name) and adjusted on the
// markets API (POST "v1/team/credits", a JSON array of differences, answered
// with one record per team applied). The adjustment changes data, so it sends
// no stored "state" and its reply is neither kept nor served from a store.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/MarketsService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct TeamCreditModel {
    std::int64_t id = 0;
    std::string name;
    std::string logo;
    std::int64_t initialCredits = 0;
    std::int64_t bonusMalus = 0;
    std::int64_t credits = 0;
    std::int64_t publicCredits = 0;
    bool operator==(const TeamCreditModel&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &TeamCreditModel::id),
                          required("nome", &TeamCreditModel::name),
                          required("logo", &TeamCreditModel::logo),
                          required("crediti_iniziali", &TeamCreditModel::initialCredits),
                          required("bonus_malus", &TeamCreditModel::bonusMalus),
                          required("crediti", &TeamCreditModel::credits),
                          required("crediti_pubblici", &TeamCreditModel::publicCredits)};
    }
};

struct TeamCreditsUpdateRequestModel {
    std::int64_t id = 0;
    std::string division;
    // Signed: added when positive, removed when negative.
    std::int64_t bonusMalus = 0;
    bool operator==(const TeamCreditsUpdateRequestModel&) const = default;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("tid", &TeamCreditsUpdateRequestModel::id),
                          required("xbdg", &TeamCreditsUpdateRequestModel::bonusMalus),
                          required("divis", &TeamCreditsUpdateRequestModel::division)};
    }
};

struct TeamCreditsUpdateResponse : MarketsNetworkResponse {
    std::int64_t tid = 0;
    std::int64_t budg = 0;
    std::int64_t xbdg = 0;
    std::string divis;
    bool succ = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("tid", &TeamCreditsUpdateResponse::tid), required("budg", &TeamCreditsUpdateResponse::budg),
                          required("xbdg", &TeamCreditsUpdateResponse::xbdg),
                          required("divis", &TeamCreditsUpdateResponse::divis),
                          required("succ", &TeamCreditsUpdateResponse::succ)};
    }
};

class CORE_EXPORT TeamListCreditsService
    : public DrovoService<TeamListCreditsService, ResponseWrapper<std::vector<TeamCreditModel>>> {
public:
    std::string path() const { return "v1_legaSquadra/crediti"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class CORE_EXPORT TeamCreditsUpdateService
    : public MarketsService<TeamCreditsUpdateService, std::vector<TeamCreditsUpdateResponse>> {
public:
    explicit TeamCreditsUpdateService(std::optional<std::vector<TeamCreditsUpdateRequestModel>> body = std::nullopt)
        : body_(std::move(body)) {}
    std::string path() const { return "v1/team/credits"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<std::vector<TeamCreditsUpdateRequestModel>> request() const { return body_; }
    using MarketsService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // Every team's record must read whole: a reply that does not fails as
    // unreadable, and the list read again says what the server took.
    fnd::Result<ResponseModel> decodeResponse(std::string_view text) const;

private:
    std::optional<std::vector<TeamCreditsUpdateRequestModel>> body_;
};

} // namespace drovo
