#include "Core/Scenes/Markets/List/MarketsListService.hpp"

#include "Platform/Http/URLEncoding.hpp"

namespace drovo {

std::string MarketsListService::path() const {
    std::string encodedDivision = http::URLEncoding::escape(division);
    std::string cursor = http::URLEncoding::escape(lastMarketId.value_or(""));
    switch (type) {
    case MarketsListType::current: return "v1/currents/" + encodedDivision;
    case MarketsListType::scheduled: return "v1/scheduled/" + encodedDivision + "?lastId=" + cursor;
    case MarketsListType::expired: return "v1/expired/" + encodedDivision + "?lastId=" + cursor;
    }
    return {};
}

} // namespace drovo
