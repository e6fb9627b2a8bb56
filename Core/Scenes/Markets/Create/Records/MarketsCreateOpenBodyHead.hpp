#pragma once
#include <concepts>
#include <string>

#include "Core/Network/NetworkRequest.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo {

// ---- what the services read of a body

// The division, the start and the label that head every kind's body (each
// body writes their keys in its own order).
struct MarketsCreateOpenBodyHead {
    std::string divis;
    std::string msDat;
    MarketsItemLabelDTO mLabl;
};

template <class R>
concept MarketsCreateNewRequest = NetworkRequest<R> && std::derived_from<R, MarketsCreateOpenBodyHead>;

} // namespace drovo
