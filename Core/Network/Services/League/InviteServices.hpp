#pragma once
// The current league's invitations ("v2_lega/..."): the league is the one
// whose token travels in "lega_token", never a parameter. Send, resend and
// delete change data on the server, so they send no stored "state" and their
// replies are never stored; the two lists keep their replies by URL.
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Network/Services/League/InviteRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT SendInviteService : public DrovoService<SendInviteService, ResponseWrapper<SendInviteResponse>> {
public:
    SendInviteService() = default;
    // A new invitation: resend false, empty code, id 0.
    explicit SendInviteService(std::string email) : query(SendInviteRequest{std::move(email), false, "", 0}) {}

    std::string path() const { return "v2_lega/invita"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<SendInviteRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }

    std::optional<SendInviteRequest> query;
};

class CORE_EXPORT ResendInviteService : public DrovoService<ResendInviteService, ResponseWrapper<bool>> {
public:
    ResendInviteService() = default;
    ResendInviteService(std::string email, std::string code, std::int64_t id)
        : query(SendInviteRequest{std::move(email), true, std::move(code), id}) {}

    std::string path() const { return "v2_lega/invita"; }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    std::optional<SendInviteRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }

    std::optional<SendInviteRequest> query;
};

class CORE_EXPORT WaitingInvitesService
    : public DrovoService<WaitingInvitesService, ResponseWrapper<std::vector<WaitingInvite>>> {
public:
    std::string path() const { return "v2_lega/invitiInAttesa"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class CORE_EXPORT AcceptedInvitesService
    : public DrovoService<AcceptedInvitesService, ResponseWrapper<std::vector<AcceptedInvite>>> {
public:
    std::string path() const { return "v2_lega/invitiAccettati"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

class CORE_EXPORT DeleteInviteService : public DrovoService<DeleteInviteService, ResponseWrapper<bool>> {
public:
    DeleteInviteService() = default;
    explicit DeleteInviteService(std::int64_t id) : query(DeleteInviteRequest{id}) {}

    std::string path() const { return "v2_lega/eliminaInvito"; }
    http::HTTPMethod method() const { return http::HTTPMethod::delete_; }
    std::optional<DeleteInviteRequest> queryRequest() const { return query; }
    bool usesStoredReplies() const { return false; }

    std::optional<DeleteInviteRequest> query;
};

} // namespace drovo
