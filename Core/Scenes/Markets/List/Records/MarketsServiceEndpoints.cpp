/*
 * Builds the request paths of the market operations from a kind's word, an operation's word and
 * two escaped identifiers.
 */
#include "Core/Scenes/Markets/List/Records/MarketsServiceEndpoints.hpp"

#include "Core/Network/MarketsService.hpp"
#include "Platform/Http/URLEncoding.hpp"

namespace drovo {

std::string endpointWord(MarketsServiceEndpoints endpoint) {
    switch (endpoint) {
    case MarketsServiceEndpoints::close: return "close";
    case MarketsServiceEndpoints::delete_: return "delete";
    case MarketsServiceEndpoints::get: return "";
    case MarketsServiceEndpoints::pause: return "pause";
    case MarketsServiceEndpoints::restart: return "restart";
    case MarketsServiceEndpoints::new_: return "create";
    case MarketsServiceEndpoints::modify: return "modify";
    case MarketsServiceEndpoints::cancel: return "updatedate";
    }
    // Reached only by a value cast from outside the enum, since every enumerator returns above.
    return "";
}

std::string marketsPathSegment(const std::string& value) { return http::URLEncoding::escape(value); }

// Escaping does not cover this case: a dot is an unreserved character, so an identifier of ".."
// comes out of it unchanged.
bool marketsPathHasDotSegment(const std::string& path) { return MarketsServiceDefaults::hasDotSegment(path); }

std::string marketsServicePath(MarketsType type, const std::string& division, const std::string& id,
                               MarketsServiceEndpoints endpoint) {
    const std::string kind = kindWord(type);
    const std::string word = endpointWord(endpoint);
    if (endpoint == MarketsServiceEndpoints::new_ || endpoint == MarketsServiceEndpoints::modify)
        return "v1/" + kind + "/" + word;
    // Each part is escaped before the joining slash is added, so division "A/B" and id "7" give
    // "A%2FB/7", still two segments.
    const std::string tail = marketsPathSegment(division) + "/" + marketsPathSegment(id);
    // The word for get is empty, so the general form below would leave a double slash after the
    // kind.
    if (endpoint == MarketsServiceEndpoints::get) return "v1/" + kind + "/" + tail;
    return "v1/" + kind + "/" + word + "/" + tail;
}

} // namespace drovo
