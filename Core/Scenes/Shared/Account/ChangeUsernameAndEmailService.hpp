#pragma once
// The change of the account's username and e-mail address
// ("v2_utente/modificaUsernameEmail", POST, JSON body, both values always
// sent). It asks the server to act: never kept by URL, no stored "state". A
// returned user refreshes the session and replaces the stored one; a new
// address is confirmed later through the "cambio-email" link.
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

struct ChangeUsernameAndEmailRequest {
    std::string username;
    std::string email;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &ChangeUsernameAndEmailRequest::username),
                          required("email", &ChangeUsernameAndEmailRequest::email)};
    }
};

class CORE_EXPORT ChangeUsernameAndEmailService
    : public DrovoService<ChangeUsernameAndEmailService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit ChangeUsernameAndEmailService(std::optional<ChangeUsernameAndEmailRequest> body = std::nullopt)
        : body_(std::move(body)) {}
    std::string path() const { return "v2_utente/modificaUsernameEmail"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<ChangeUsernameAndEmailRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The returned user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<ChangeUsernameAndEmailRequest> body_;
};

} // namespace drovo
