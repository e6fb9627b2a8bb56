/*
 * Reads a hidden-releases market's record: the recovery record's keys plus two of its own, each of
 * which may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsHiddenReleasesDTO : MarketsCreateRecoveryRecordDTO {
    // Empty when the key is absent, which differs from 0, the code the create body sends for no
    // limit.
    std::optional<std::int64_t> lmapr;
    std::optional<bool> mktcl;
    DROVO_MARKETS_FIELDS_AFTER(MarketsHiddenReleasesDTO, MarketsCreateRecoveryRecordDTO, optional("lmapr", &Self::lmapr),
                               optional("mktcl", &Self::mktcl))
};

} // namespace drovo
