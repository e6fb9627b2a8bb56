#pragma once
// The records of the current league's invitations: the send and delete
// parameters, the created invitation, the waiting and the accepted ones. Every
// key of a reply record is required with its type (no defaults).
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// How a member entered the league.
enum class InviteType { admin = 0, mail = 1, passphrase = 2, openLeague = 3 };
inline std::int64_t toRaw(InviteType type) { return static_cast<std::int64_t>(type); }
inline bool fromRaw(std::int64_t raw, InviteType& out) {
    if (raw < 0 || raw > 3) return false;
    out = static_cast<InviteType>(raw);
    return true;
}

struct SendInviteRequest {
    std::string email;
    bool resend = false;
    std::string code;
    std::int64_t id = 0;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("email", &SendInviteRequest::email), required("resend", &SendInviteRequest::resend),
                          required("code", &SendInviteRequest::code), required("id", &SendInviteRequest::id)};
    }
    bool operator==(const SendInviteRequest&) const = default;
};

struct DeleteInviteRequest {
    std::int64_t id = 0;
    static constexpr auto fields() { return std::tuple{fnd::json::required("id", &DeleteInviteRequest::id)}; }
    bool operator==(const DeleteInviteRequest&) const = default;
};

struct SendInviteResponse {
    std::int64_t id = 0;
    std::string code;
    std::string email;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &SendInviteResponse::id), required("codice", &SendInviteResponse::code),
                          required("email", &SendInviteResponse::email)};
    }
    bool operator==(const SendInviteResponse&) const = default;
};

struct WaitingInvite {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int64_t leagueId = 0;
    std::string email;
    bool accepted = false;
    std::string code;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &WaitingInvite::id),
                          required("id_user", &WaitingInvite::userId),
                          required("id_lega", &WaitingInvite::leagueId),
                          required("email", &WaitingInvite::email),
                          required("accettato", &WaitingInvite::accepted),
                          required("codice", &WaitingInvite::code)};
    }
    bool operator==(const WaitingInvite&) const = default;
};

struct AcceptedInvite {
    std::int64_t userId = 0;
    std::string userName;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::int64_t teamId = 0;
    std::string teamName;
    std::string shirt;
    std::string logo;
    // The league's main administrator ("admin"); a secondary one ("adminSecondario").
    bool superAdmin = false;
    bool admin = false;
    // The first manager of the team; false for its second manager.
    bool firstManager = false;
    InviteType invite = InviteType::admin;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &AcceptedInvite::userId),
                          required("username", &AcceptedInvite::userName),
                          required("firstname", &AcceptedInvite::firstName),
                          required("lastname", &AcceptedInvite::lastName),
                          required("email", &AcceptedInvite::email),
                          required("id_squadra", &AcceptedInvite::teamId),
                          required("team", &AcceptedInvite::teamName),
                          required("shirt", &AcceptedInvite::shirt),
                          required("crest", &AcceptedInvite::logo),
                          required("admin", &AcceptedInvite::superAdmin),
                          required("adminSecondario", &AcceptedInvite::admin),
                          required("main", &AcceptedInvite::firstManager),
                          required("invite", &AcceptedInvite::invite)};
    }
    bool operator==(const AcceptedInvite&) const = default;
};

} // namespace drovo
