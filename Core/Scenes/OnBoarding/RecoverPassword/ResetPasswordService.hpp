#pragma once
// The password reset of a "reimposta-password" link ("v1_utente/resettaPassword",
// GET, the username, the new password and the link's code in the query, no
// body). It carries secrets: never kept by URL, no stored "state"; failure
// reports mask "password" and "codice".
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ResetPasswordRequest {
    std::string username;
    std::string password;
    std::string code;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &ResetPasswordRequest::username),
                          required("password", &ResetPasswordRequest::password), required("codice", &ResetPasswordRequest::code)};
    }
};

class CORE_EXPORT ResetPasswordService : public DrovoService<ResetPasswordService, ResponseWrapper<bool>> {
public:
    explicit ResetPasswordService(std::optional<ResetPasswordRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/resettaPassword"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<ResetPasswordRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<ResetPasswordRequest> query_;
};

} // namespace drovo
