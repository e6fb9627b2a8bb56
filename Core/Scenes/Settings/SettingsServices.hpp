#pragma once
// The requests of the settings rows. Each asks the server to act: never kept
// by URL, no stored "state".
// - DeleteAccountService: "v1_utente/Elimina", DELETE, no query or body; the
//   answer's flag is true when the account is gone.
// - MailNotificationsService: "v1_lega/emailFormazioni", POST, the wanted
//   state of the line-up e-mails as query "attiva"; the flag is the state the
//   server now holds.
// The marketing consent and the availability checks are the registration's
// services (Core/Scenes/OnBoarding/Register).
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

class CORE_EXPORT DeleteAccountService : public DrovoService<DeleteAccountService, ResponseWrapper<bool>> {
public:
    std::string path() const { return "v1_utente/Elimina"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
};

struct MailNotificationsRequest {
    bool active = false;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("attiva", &MailNotificationsRequest::active)};
    }
};

class CORE_EXPORT MailNotificationsService : public DrovoService<MailNotificationsService, ResponseWrapper<bool>> {
public:
    explicit MailNotificationsService(std::optional<MailNotificationsRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_lega/emailFormazioni"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<MailNotificationsRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<MailNotificationsRequest> query_;
};

} // namespace drovo
