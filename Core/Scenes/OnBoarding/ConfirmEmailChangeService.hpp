#pragma once
// The confirmation of a new e-mail address sent from the link that carries
// its code ("v2_utente/aggiornaemail", the caller's method, JSON body);
// answers the server's flag.
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ConfirmEmailChangeRequest {
    std::string email;
    std::string code;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("email", &ConfirmEmailChangeRequest::email),
                          required("code", &ConfirmEmailChangeRequest::code)};
    }
};

class CORE_EXPORT ConfirmEmailChangeService : public DrovoService<ConfirmEmailChangeService, ResponseWrapper<bool>> {
public:
    ConfirmEmailChangeService(http::HTTPMethod verb, std::optional<ConfirmEmailChangeRequest> body)
        : verb_(verb), body_(std::move(body)) {}
    std::string path() const { return "v2_utente/aggiornaemail"; }
    http::HTTPMethod method() const { return verb_; }
    std::optional<ConfirmEmailChangeRequest> request() const { return body_; }
    using DrovoService::request;
    // It carries a credential (a registration token, a confirmation code):
    // its reply is never kept by URL and no stored "state" goes with it.
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    http::HTTPMethod verb_;
    std::optional<ConfirmEmailChangeRequest> body_;
};

} // namespace drovo
