#pragma once
// The profile facts of the account ("v1_utente/ModificaProfilo", POST, JSON
// body): the heart team by name, the province by key and the birth year,
// always sent together. It asks the server to act: never kept by URL, no
// stored "state". A returned user refreshes the session and the stored user.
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

struct ChangeUserInfoRequest {
    std::int64_t id = 0;
    std::string teamName;
    std::string province;
    std::string birthYear;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &ChangeUserInfoRequest::id), required("squadra", &ChangeUserInfoRequest::teamName),
                          required("provincia", &ChangeUserInfoRequest::province),
                          required("nascita", &ChangeUserInfoRequest::birthYear)};
    }
};

class CORE_EXPORT ChangeUserInfoService : public DrovoService<ChangeUserInfoService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit ChangeUserInfoService(std::optional<ChangeUserInfoRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_utente/ModificaProfilo"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<ChangeUserInfoRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The returned user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<ChangeUserInfoRequest> body_;
};

} // namespace drovo
