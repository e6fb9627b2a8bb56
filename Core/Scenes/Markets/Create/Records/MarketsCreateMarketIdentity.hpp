#pragma once
#include <concepts>
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Create/Records/MarketsCreateOpenBodyHead.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

// The market's identity a modify body adds to its kind's create body, taken
// from the item ("id", "lid", "mType", "tmstp", "vers"). A modify body
// derives from both and writes their keys in its own order, leaving out those
// of the create body it does not send.
struct MarketsCreateMarketIdentity {
    std::string id;
    std::string lid;
    std::int64_t mType = 0;
    std::string tmstp;
    std::string vers;
};

template <class R>
concept MarketsCreateModifyRequest = MarketsCreateNewRequest<R> && std::derived_from<R, MarketsCreateMarketIdentity>;

} // namespace drovo
