#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsItemLabelDTO.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsPauseDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The keys of a market record of any kind, as the markets back-end sends it;
// every key may be missing, and a present value of another JSON type fails
// the whole reply. A kind's record derives from it and appends its own keys.
struct MarketsCreateRecordDTO : MarketsNetworkResponse {
    std::optional<std::string> id;
    std::optional<std::string> lid;
    std::optional<std::string> divis;
    std::optional<std::int64_t> mType;
    std::optional<std::string> msDat;
    std::optional<std::string> meDat;
    std::optional<MarketsItemLabelDTO> mLabl;
    std::optional<MarketsPauseDTO> brks;
    std::optional<std::string> tmstp;
    std::optional<std::string> vers;
    DROVO_MARKETS_FIELDS(MarketsCreateRecordDTO, optional("id", &Self::id), optional("lid", &Self::lid),
                         optional("divis", &Self::divis), optional("mType", &Self::mType), optional("msDat", &Self::msDat),
                         optional("meDat", &Self::meDat), optional("mLabl", &Self::mLabl), optional("brks", &Self::brks),
                         optional("tmstp", &Self::tmstp), optional("vers", &Self::vers))
};

} // namespace drovo
