#pragma once
// Whether a mail address is still free ("v1_utente/verificaEmail", GET, the
// address in the query): data true when it is free.
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct VerifyEmailRequest {
    std::string email;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("email", &VerifyEmailRequest::email)};
    }
};

class CORE_EXPORT VerifyEmailService : public DrovoService<VerifyEmailService, ResponseWrapper<bool>> {
public:
    explicit VerifyEmailService(std::optional<VerifyEmailRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/verificaEmail"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<VerifyEmailRequest> queryRequest() const { return query_; }
    // The answer changes with other accounts: always asked anew.
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<VerifyEmailRequest> query_;
};

} // namespace drovo
