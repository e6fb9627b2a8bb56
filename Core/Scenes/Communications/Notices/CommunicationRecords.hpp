#pragma once
// The league's notice board on the main API: a communication, its author kind,
// a page of the list with the cursor of the next one, and the query and body
// records of the list, delete and insert endpoints. Only .cpp files include
// this header (field tables).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// Who posted a communication; the wire value travels in "inviato".
enum class CommunicationAuthor { admin = 1, support = 2, staff = 3 };
inline std::int64_t toRaw(CommunicationAuthor author) { return static_cast<std::int64_t>(author); }
inline bool fromRaw(std::int64_t raw, CommunicationAuthor& out) {
    if (raw < 1 || raw > 3) return false;
    out = static_cast<CommunicationAuthor>(raw);
    return true;
}

// The cursor of the first page, and the one a reply carries when no page follows.
inline constexpr const char* communicationsFirstCursor = "1970010100000000";

struct Communication {
    std::int64_t leagueId = 0;
    std::optional<std::string> title;
    std::optional<std::string> text;
    // "yyyy-MM-dd'T'HH:mm:ss.SSSS" in UTC; also the key a deletion names.
    std::string date;
    std::int64_t userId = 0;
    bool visible = false;
    CommunicationAuthor authorType = CommunicationAuthor::admin;
    std::optional<std::string> author;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_lega", &Communication::leagueId),   optional("titolo", &Communication::title),
                          optional("testo", &Communication::text),         required("data", &Communication::date),
                          required("id_utente", &Communication::userId),   required("visibile", &Communication::visible),
                          required("inviato", &Communication::authorType), optional("autore", &Communication::author)};
    }
    bool operator==(const Communication&) const = default;
};

struct CommunicationListResponse {
    std::vector<Communication> coms;
    std::string lastDate;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("coms", &CommunicationListResponse::coms),
                          required("last_data", &CommunicationListResponse::lastDate)};
    }
    bool operator==(const CommunicationListResponse&) const = default;
};

// The query of the list (the cursor) and of the deletion (the communication's date).
struct CommunicationsRequest {
    std::string date;
    bool visible = true;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("data", &CommunicationsRequest::date), required("visibile", &CommunicationsRequest::visible)};
    }
    bool operator==(const CommunicationsRequest&) const = default;
};

// The insert body: the server takes league and user from the request's tokens,
// so both identifiers go as 0; "data" is never sent.
struct CommunicationCreateRequest {
    std::int64_t leagueId = 0;
    std::string title;
    std::string text;
    std::string description;
    std::optional<std::string> data;
    std::int64_t userId = 0;
    bool visible = true;
    std::int64_t sent = toRaw(CommunicationAuthor::admin);

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id_lega", &CommunicationCreateRequest::leagueId),
                          required("titolo", &CommunicationCreateRequest::title),
                          required("testo", &CommunicationCreateRequest::text),
                          required("descrizione", &CommunicationCreateRequest::description),
                          optional("data", &CommunicationCreateRequest::data),
                          required("id_utente", &CommunicationCreateRequest::userId),
                          required("visibile", &CommunicationCreateRequest::visible),
                          required("inviato", &CommunicationCreateRequest::sent)};
    }
    bool operator==(const CommunicationCreateRequest&) const = default;
};

} // namespace drovo
