#pragma once
// The password recovery ("v1_utente/recuperapassword?username_or_email=",
// GET): the server mails the account and answers the address it used. The
// value is handed in already encoded as a query value. Never answered from
// stored replies: offline, recovery fails rather than claim a mail went out.
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT RecoverPasswordService : public DrovoService<RecoverPasswordService, ResponseWrapper<std::string>> {
public:
    explicit RecoverPasswordService(std::string usernameOrEmail = {}) : usernameOrEmail(std::move(usernameOrEmail)) {}
    std::string path() const { return "v1_utente/recuperapassword?username_or_email=" + usernameOrEmail; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

    std::string usernameOrEmail;
};

} // namespace drovo
