#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsCreateRecordDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// A live-auction market as the markets back-end sends it; every key optional.
struct MarketsLiveAuctionDTO : MarketsCreateRecordDTO {
    std::optional<std::vector<std::string>> tmsis;
    std::optional<std::string> aid;
    std::optional<std::int64_t> tmky;
    DROVO_MARKETS_FIELDS_THEN(MarketsLiveAuctionDTO, MarketsCreateRecordDTO, optional("tmsis", &Self::tmsis),
                              optional("aid", &Self::aid), optional("tmky", &Self::tmky))
};

} // namespace drovo
