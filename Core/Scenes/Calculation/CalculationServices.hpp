#pragma once
// The calculation's endpoints on the main API and their wire records: the
// league days of a competition (GET "v1_legaCalcolo/giornate"), the modules
// the teams fielded on a day (GET "v1_legaCalcolo/moduli"), the calculation
// of a day (POST "v1_legaCalcolo/calcola", JSON body) and its cancellation
// (POST "v1_legaCalcolo/annulla", query only, no body). The two POSTs change
// data on the server: no stored "state" is sent and their replies are never
// kept or answered from a stored body; the league profile they answer is
// stored. Included by .cpp files only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/LeagueProfileResponse.hpp"
#include "Core/Scenes/Calculation/Model/CalculationModels.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace fnd::json {
template <>
struct Fields<drovo::CalculusDayResentMatch> {
    static constexpr auto get() {
        using M = drovo::CalculusDayResentMatch;
        return std::tuple{required("id_a", &M::firstTeamIdentifier), required("id_b", &M::secondTeamIdentifier),
                          required("squadra_a", &M::firstTeamName),  required("squadra_b", &M::secondTeamName),
                          required("logo_a", &M::firstTeamLogo),     required("logo_b", &M::secondTeamLogo)};
    }
};
} // namespace fnd::json

namespace drovo {

// A league day as it travels; the screens hold `CalculusDay`, made from it
// with the local wait at its start values.
struct CalculusDayRecord {
    std::int64_t leagueDayIndex = 0;
    std::int64_t seriesDayIndex = 0;
    bool isCalculated = false;
    std::optional<std::vector<CalculusDayResentMatch>> resentMatchs;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("g", &CalculusDayRecord::leagueDayIndex), required("ga", &CalculusDayRecord::seriesDayIndex),
                          required("c", &CalculusDayRecord::isCalculated), optional("r", &CalculusDayRecord::resentMatchs)};
    }
    std::shared_ptr<CalculusDay> makeDay() const {
        return std::make_shared<CalculusDay>(leagueDayIndex, seriesDayIndex, isCalculated, resentMatchs);
    }
};

struct CalculusDaysRequest {
    std::int64_t competitionIdentifier = 0;
    static constexpr auto fields() {
        return std::tuple{fnd::json::required("id_competizione", &CalculusDaysRequest::competitionIdentifier)};
    }
};

struct CalculusModulesRequest {
    std::int64_t competitionIdentifier = 0;
    std::int64_t leagueDay = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_competizione", &CalculusModulesRequest::competitionIdentifier),
                          required("giornata", &CalculusModulesRequest::leagueDay)};
    }
};

// One team of the modules reply; its bonus and malus start at 0.
struct CalculusModuleBonusMalus {
    std::int64_t teamIdentifier = 0;
    std::string module;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &CalculusModuleBonusMalus::teamIdentifier),
                          required("m", &CalculusModuleBonusMalus::module)};
    }
};

struct RequestCalculusOtherBonus {
    std::int64_t id = 0;
    double bonus = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &RequestCalculusOtherBonus::id), required("bonus", &RequestCalculusOtherBonus::bonus)};
    }
};

struct RequestCalculusRequest {
    std::int64_t competitionIdentifier = 0;
    std::int64_t leagueDay = 0;
    std::vector<std::int64_t> sixOfficeTeams;
    std::vector<RequestCalculusOtherBonus> otherBonus;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_competizione", &RequestCalculusRequest::competitionIdentifier),
                          required("giornata_lega", &RequestCalculusRequest::leagueDay),
                          required("squadreSeiUfficio", &RequestCalculusRequest::sixOfficeTeams),
                          required("altriBonus", &RequestCalculusRequest::otherBonus)};
    }
    // Both clubs of every chosen match, in order; each extra as bonus − malus.
    static RequestCalculusRequest make(std::int64_t competitionId, std::int64_t leagueDay,
                                       const std::vector<CalculusDayResentMatch>& selectedMatches,
                                       const std::vector<BonusMalus>& bonuses) {
        RequestCalculusRequest out;
        out.competitionIdentifier = competitionId;
        out.leagueDay = leagueDay;
        for (const auto& match : selectedMatches) {
            out.sixOfficeTeams.push_back(match.firstTeamIdentifier);
            out.sixOfficeTeams.push_back(match.secondTeamIdentifier);
        }
        for (const auto& entry : bonuses) out.otherBonus.push_back({entry.teamIdentifier, entry.bonus - entry.malus});
        return out;
    }
};

struct CalculusCancelRequest {
    std::int64_t competitionIdentifier = 0;
    std::int64_t leagueDay = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_competizione", &CalculusCancelRequest::competitionIdentifier),
                          required("giornata_lega", &CalculusCancelRequest::leagueDay)};
    }
};

class CORE_EXPORT CalculusDaysService
    : public DrovoService<CalculusDaysService, ResponseWrapper<std::vector<CalculusDayRecord>>> {
public:
    explicit CalculusDaysService(CalculusDaysRequest request = {}) : query(request) {}
    std::string path() const { return "v1_legaCalcolo/giornate"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<CalculusDaysRequest> queryRequest() const { return query; }
    CalculusDaysRequest query;
};

class CORE_EXPORT CalculusModulesService
    : public DrovoService<CalculusModulesService, ResponseWrapper<std::vector<CalculusModuleBonusMalus>>> {
public:
    explicit CalculusModulesService(CalculusModulesRequest request = {}) : query(request) {}
    std::string path() const { return "v1_legaCalcolo/moduli"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<CalculusModulesRequest> queryRequest() const { return query; }
    CalculusModulesRequest query;
};

// What the calculate and cancel endpoints share: a write answering the league profile.
template <class Self>
class CalculusWriteService : public DrovoService<Self, ResponseWrapper<LeagueProfileResponse>> {
public:
    using Model = ResponseWrapper<LeagueProfileResponse>;
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const Model& response) const {
        return response.data ? response.data->league : nullptr;
    }
};

class CORE_EXPORT RequestCalculusService : public CalculusWriteService<RequestCalculusService> {
public:
    explicit RequestCalculusService(RequestCalculusRequest body = {}) : body(std::move(body)) {}
    std::string path() const { return "v1_legaCalcolo/calcola"; }
    std::optional<RequestCalculusRequest> request() const { return body; }
    using CalculusWriteService::request;
    RequestCalculusRequest body;
};

class CORE_EXPORT CalculusCancelService : public CalculusWriteService<CalculusCancelService> {
public:
    explicit CalculusCancelService(CalculusCancelRequest request = {}) : query(request) {}
    std::string path() const { return "v1_legaCalcolo/annulla"; }
    std::optional<CalculusCancelRequest> queryRequest() const { return query; }
    CalculusCancelRequest query;
};

} // namespace drovo
