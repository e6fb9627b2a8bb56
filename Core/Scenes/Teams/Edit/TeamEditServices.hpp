#pragma once
// The requests of edit-my-team on the main API. Each acts on the team of the
// current league that the headers name (no team travels in a path or body),
// changes data on the server, so none sends a stored "state" or keeps its
// reply by URL:
// - the second coach's invitation (PUT "v1_legaSquadra/allenatoreInSeconda"),
//   answered with the league's teams, stored when new;
// - the team's name (POST "v1_legasquadra/nome") and the user's coach name
//   (POST "v1_legasquadra/fantaallenatore"), answered with a flag; the caller
//   writes the confirmed value itself.
// The removal of the second coach is `TeamRemoveSecondCoachService`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct TeamAddSecondCoachRequest {
    std::string email;
    // The user's team, by its name.
    std::string name;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("email", &TeamAddSecondCoachRequest::email),
                          required("squadra", &TeamAddSecondCoachRequest::name)};
    }
};

class CORE_EXPORT TeamAddSecondCoachService
    : public DrovoService<TeamAddSecondCoachService, ResponseWrapper<std::vector<std::shared_ptr<RLM_Fantasquadre>>>> {
public:
    explicit TeamAddSecondCoachService(std::optional<TeamAddSecondCoachRequest> body = std::nullopt, std::int64_t leagueId = 0)
        : leagueId(leagueId), body_(std::move(body)) {}
    // For the stored login's league (0 without a login), the one the headers name.
    static TeamAddSecondCoachService forCurrentLeague(TeamAddSecondCoachRequest body);

    std::string path() const { return "v1_legaSquadra/allenatoreInSeconda"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
    std::optional<TeamAddSecondCoachRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The envelope, its teams filed under this service's league.
    fnd::Result<ResponseModel> decodeResponse(std::string_view text) const;
    // The teams of a new reply, in order (none when the list is absent).
    std::vector<std::shared_ptr<odb::Object>> realmObjects(const ResponseModel& response) const;

    std::int64_t leagueId = 0;

private:
    std::optional<TeamAddSecondCoachRequest> body_;
};

struct EditTeamNameRequest {
    std::string teamName;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("nome_squadra", &EditTeamNameRequest::teamName)};
    }
};

class CORE_EXPORT EditTeamNameService : public DrovoService<EditTeamNameService, ResponseWrapper<bool>> {
public:
    explicit EditTeamNameService(std::optional<EditTeamNameRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_legasquadra/nome"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<EditTeamNameRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<EditTeamNameRequest> body_;
};

struct EditCoachNameRequest {
    std::string coachName;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("displayname", &EditCoachNameRequest::coachName)};
    }
};

class CORE_EXPORT EditCoachNameService : public DrovoService<EditCoachNameService, ResponseWrapper<bool>> {
public:
    explicit EditCoachNameService(std::optional<EditCoachNameRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_legasquadra/fantaallenatore"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<EditCoachNameRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<EditCoachNameRequest> body_;
};

} // namespace drovo
