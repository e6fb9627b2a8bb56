#pragma once
// The team's creation in the current league (PUT "v1_lega/anagrafica"): the
// first coach names the team, a second coach joins it with his coach name.
// It changes data on the server: no stored "state", the reply is never kept
// by URL. The returned user profile is stored when new.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/Account/UserProfileResponse.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CreateTeamRequest {
    // 0 the first coach, 1 a second coach.
    std::int64_t type = 0;
    std::string teamName;
    // The person's fields of the server's form, always filled from the team.
    std::string firstName;
    std::string lastName;
    std::string cf;
    std::string manager;

    static constexpr const char* fixedFiscalCode = "XXXYYY00X00X000X";
    static CreateTeamRequest make(bool isFirstManager, const std::string& teamName, const std::string& coachName);

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{
            required("tipo", &CreateTeamRequest::type),         required("squadra", &CreateTeamRequest::teamName),
            required("nome", &CreateTeamRequest::firstName),    required("cognome", &CreateTeamRequest::lastName),
            required("codice_fiscale", &CreateTeamRequest::cf), required("allenatore", &CreateTeamRequest::manager)};
    }
};

class CORE_EXPORT CreateTeamService : public DrovoService<CreateTeamService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit CreateTeamService(std::optional<CreateTeamRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_lega/anagrafica"; }
    http::HTTPMethod method() const { return http::HTTPMethod::put; }
    std::optional<CreateTeamRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<CreateTeamRequest> body_;
};

} // namespace drovo
