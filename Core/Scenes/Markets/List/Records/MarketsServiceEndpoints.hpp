#pragma once
// The operations on one market and the paths of the markets back-end. Every
// value from outside (division, market, movement, team identifiers) goes into
// a path through `marketsPathSegment`, so it stays one segment; a path with a
// "." or ".." segment is refused before sending (`MarketsService`).
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

enum class MarketsServiceEndpoints { close, delete_, get, pause, restart, new_, modify, cancel };

// The operation's word in paths: "" for get, "create" for new, "updatedate" for cancel.
CORE_EXPORT std::string endpointWord(MarketsServiceEndpoints endpoint);

// One path segment: everything outside RFC 3986's unreserved characters is
// percent-encoded ("A/B" → "A%2FB").
CORE_EXPORT std::string marketsPathSegment(const std::string& value);

// A cursor-paged list's query: an empty "lastId=" on the first page, the
// percent-encoded cursor after.
inline std::string marketsCursorQuery(const std::optional<std::string>& lastId) {
    return "?lastId=" + (lastId ? marketsPathSegment(*lastId) : std::string());
}

// True when a segment of the path (before any "?") is "." or "..".
CORE_EXPORT bool marketsPathHasDotSegment(const std::string& path);

// "v1/<kind>/<word>/<division>/<id>"; get leaves the word out, new and modify
// are "v1/<kind>/<word>" (division and identifier ignored).
CORE_EXPORT std::string marketsServicePath(MarketsType type, const std::string& division, const std::string& id,
                                           MarketsServiceEndpoints endpoint);

} // namespace drovo
