#pragma once
// The password change of a logged-in user ("v1_utente/modificaPassword",
// POST, the old and the new password as URL query, no body). It carries
// secrets: never kept by URL, no stored "state"; failure reports mask both
// values ("password", "nuova_password"). A returned user refreshes the
// session (the server may hand out a new token) and replaces the stored one.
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

struct ChangePasswordRequest {
    std::string oldPassword;
    std::string newPassword;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("password", &ChangePasswordRequest::oldPassword),
                          required("nuova_password", &ChangePasswordRequest::newPassword)};
    }
};

class CORE_EXPORT ChangePasswordService : public DrovoService<ChangePasswordService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit ChangePasswordService(std::optional<ChangePasswordRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/modificaPassword"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<ChangePasswordRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The returned user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<ChangePasswordRequest> query_;
};

} // namespace drovo
