#pragma once
// Whether a username is still free ("v1_utente/verificaUsername", GET, the
// username in the query): data true when it is free.
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VerifyUsernameRequest {
    std::string username;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &VerifyUsernameRequest::username)};
    }
};

class CORE_EXPORT VerifyUsernameService : public DrovoService<VerifyUsernameService, ResponseWrapper<bool>> {
public:
    explicit VerifyUsernameService(std::optional<VerifyUsernameRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/verificaUsername"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<VerifyUsernameRequest> queryRequest() const { return query_; }
    // The answer changes with other accounts: always asked anew.
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<VerifyUsernameRequest> query_;
};

} // namespace drovo
