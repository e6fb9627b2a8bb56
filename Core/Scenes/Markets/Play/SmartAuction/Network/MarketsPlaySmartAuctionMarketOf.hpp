#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// The market keys both bid kinds read beside those every kind shares: the
// rounds (required, or with every key of theirs optional where `Lenient`, as
// the creation flow reads them), the release and recovery rules.
template <class Round, bool Lenient = false>
struct MarketsPlayBidMarketDTO : MarketsCreateRecoveryRecordDTO {
    MarketsRecordField<Lenient, std::vector<Round>> rnds;
    std::optional<bool> paftw;
    std::optional<MarketsItemStartingBidDTO> iauvs;
    std::optional<std::int64_t> pfree;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlayBidMarketDTO, MarketsCreateRecoveryRecordDTO,
                              marketsRecordField<Lenient>("rnds", &Self::rnds), optional("paftw", &Self::paftw),
                              optional("iauvs", &Self::iauvs), optional("pfree", &Self::pfree))
};

// A smart-auction market: the play screens' "mkt" of the item, and leniently the creation flow's record.
template <bool Lenient>
struct MarketsPlaySmartAuctionMarketOf : MarketsPlayBidMarketDTO<MarketsSmartAuctionRoundOf<Lenient>, Lenient> {
    std::optional<std::int64_t> tmout;
    std::optional<std::int64_t> crnds;
    std::optional<std::int64_t> nrnds;
    std::optional<std::int64_t> timef;
    std::optional<bool> abid;
    std::optional<bool> shighb;
    using Base = MarketsPlayBidMarketDTO<MarketsSmartAuctionRoundOf<Lenient>, Lenient>;
    DROVO_MARKETS_FIELDS_THEN(MarketsPlaySmartAuctionMarketOf, Base, optional("tmout", &Self::tmout),
                              optional("crnds", &Self::crnds), optional("nrnds", &Self::nrnds), optional("timef", &Self::timef),
                              optional("abid", &Self::abid), optional("shighb", &Self::shighb))
};

} // namespace drovo
