#pragma once
// The account confirmation sent from the activation link
// ("v1_utente/confermaregistrazione", POST, JSON body): a confirmed user
// updates the session and replaces the stored profile.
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

struct ConfirmRegistrationRequest {
    std::string username;
    std::string code;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &ConfirmRegistrationRequest::username),
                          required("codice", &ConfirmRegistrationRequest::code)};
    }
};

class CORE_EXPORT ConfirmRegistrationService
    : public DrovoService<ConfirmRegistrationService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit ConfirmRegistrationService(std::optional<ConfirmRegistrationRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_utente/confermaregistrazione"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<ConfirmRegistrationRequest> request() const { return body_; }
    using DrovoService::request;
    // It carries a credential (a registration token, a confirmation code):
    // its reply is never kept by URL and no stored "state" goes with it.
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The confirmed user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<ConfirmRegistrationRequest> body_;
};

} // namespace drovo
