#pragma once
// The requests of the settings rows. Each asks the server to act: never kept
// by URL, no stored "state".
// - DeleteAccountService: "v1_utente/Elimina", DELETE, no query or body; the
//   answer's flag is true when the account is gone.
// - MailNotificationsService: "v1_lega/emailFormazioni", POST, the wanted
//   state of the line-up e-mails as query "attiva"; the flag is the state the
//   server now holds.
// - MarketingService: "v1_utente/ModificaMarketing", POST, query "marketing"
//   1 or 0; a returned user refreshes the session and the stored user.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/UserProfileResponse.hpp"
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
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("attiva", &MailNotificationsRequest::active)};
    }
};

class CORE_EXPORT MailNotificationsService : public DrovoService<MailNotificationsService, ResponseWrapper<bool>> {
public:
    explicit MailNotificationsService(std::optional<MailNotificationsRequest> query = std::nullopt)
        : query_(std::move(query)) {}
    std::string path() const { return "v1_lega/emailFormazioni"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<MailNotificationsRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<MailNotificationsRequest> query_;
};

struct SettingsMarketingRequest {
    std::int64_t marketing = 0;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("marketing", &SettingsMarketingRequest::marketing)};
    }
};

class CORE_EXPORT SettingsMarketingService
    : public DrovoService<SettingsMarketingService, ResponseWrapper<UserProfileResponse>> {
public:
    explicit SettingsMarketingService(std::optional<SettingsMarketingRequest> query = std::nullopt)
        : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/ModificaMarketing"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<SettingsMarketingRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }
    // The returned user, after the session took it.
    std::shared_ptr<odb::Object> realmObject(const ResponseModel& response) const;

private:
    std::optional<SettingsMarketingRequest> query_;
};

} // namespace drovo

namespace drovo {

// Whether a username or an e-mail address is still free
// ("v1_utente/verificaUsername" "username", "v1_utente/verificaEmail"
// "email", GET with the value as query); the flag is true when free. The
// answer changes with other accounts: never taken from stored replies.
struct SettingsVerifyUsernameRequest {
    std::string username;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("username", &SettingsVerifyUsernameRequest::username)};
    }
};

class CORE_EXPORT SettingsVerifyUsernameService
    : public DrovoService<SettingsVerifyUsernameService, ResponseWrapper<bool>> {
public:
    explicit SettingsVerifyUsernameService(std::optional<SettingsVerifyUsernameRequest> query = std::nullopt)
        : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/verificaUsername"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<SettingsVerifyUsernameRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<SettingsVerifyUsernameRequest> query_;
};

struct SettingsVerifyEmailRequest {
    std::string email;
    static auto fields() {
        using namespace fnd::json;
        return std::tuple{required("email", &SettingsVerifyEmailRequest::email)};
    }
};

class CORE_EXPORT SettingsVerifyEmailService : public DrovoService<SettingsVerifyEmailService, ResponseWrapper<bool>> {
public:
    explicit SettingsVerifyEmailService(std::optional<SettingsVerifyEmailRequest> query = std::nullopt)
        : query_(std::move(query)) {}
    std::string path() const { return "v1_utente/verificaEmail"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<SettingsVerifyEmailRequest> queryRequest() const { return query_; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<SettingsVerifyEmailRequest> query_;
};

} // namespace drovo
