/*
 * Builds the request path of a markets list from its type, division and cursor; only scheduled and
 * expired lists carry the cursor.
 */
#include "Core/Scenes/Markets/List/MarketsListService.hpp"

#include "Core/Scenes/Markets/List/MarketsServiceEndpoints.hpp"
#include "Platform/Http/URLEncoding.hpp"

namespace drovo {

std::string MarketsListService::path() const {
    const std::string encodedDivision = marketsPathSegment(division);
    // The cursor is a query value written into the path text.
    const std::string cursor = http::URLEncoding::escape(lastMarketId.value_or(""));
    // An expired list of division "A" after the cursor "42" gives v1/expired/A?lastId=42.
    switch (type) {
    case MarketsListType::current: return "v1/currents/" + encodedDivision;
    case MarketsListType::scheduled: return "v1/scheduled/" + encodedDivision + "?lastId=" + cursor;
    case MarketsListType::expired: return "v1/expired/" + encodedDivision + "?lastId=" + cursor;
    }
    return {};
}

} // namespace drovo
