/*
 * Describes the JSON record of one hidden-releases market, adding the kind's own optional fields
 * to those of the shared record, for the item's constructor to read.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Records/MarketsCreateItemDTO.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct MarketsPlayHiddenReleasesItemDTO : MarketsPlayKindRecordItem<MarketsHiddenReleasesDTO> {
    std::optional<std::int64_t> prchs;
    std::optional<std::vector<MarketsPlayQuotationItemPlayerDTO>> plyrs;
    std::optional<std::int64_t> tpops;
    // Absent and 0 both become unlimited in the item, while 3 becomes a limit of 3.
    std::optional<std::int64_t> rmops;
    // Ties each JSON key to its member; a new field needs an entry here as well.
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayHiddenReleasesItemDTO, MarketsPlayKindRecordItem, optional("prchs", &Self::prchs),
                              optional("plyrs", &Self::plyrs), optional("tpops", &Self::tpops), optional("rmops", &Self::rmops))
};

} // namespace drovo
