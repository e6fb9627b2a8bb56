#pragma once
// The login ("v1_utente/login", POST, JSON body). It carries the password:
// its reply is never kept by URL and no stored "state" goes with it. The
// network layer stores the user of the reply with its league list.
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

struct LoginRequest {
    std::string username;
    std::string password;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &LoginRequest::username), required("password", &LoginRequest::password)};
    }
};

class CORE_EXPORT LoginService : public DrovoService<LoginService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit LoginService(std::optional<LoginRequest> body = std::nullopt) : body_(std::move(body)) {}
    std::string path() const { return "v1_utente/login"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<LoginRequest> request() const { return body_; }
    using DrovoService::request;
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const {
        if (!response.data) return nullptr;
        return response.data->user;
    }

private:
    std::optional<LoginRequest> body_;
};

} // namespace drovo
