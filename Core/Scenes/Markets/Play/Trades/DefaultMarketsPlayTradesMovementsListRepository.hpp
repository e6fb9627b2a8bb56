/*
 * Adds the movements of a single team to the paged proposals list, whose paging and constructors
 * it takes over unchanged, so one object serves both the list and the team search.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/DefaultMarketsPlayTradesProposalsListRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlayTradesProposalsListResponseDTO;

class CORE_EXPORT DefaultMarketsPlayTradesMovementsListRepository : public DefaultMarketsPlayTradesProposalsListRepository,
                                                                    public MarketsPlayTradesMovementsListRepository {
public:
    using DefaultMarketsPlayTradesProposalsListRepository::DefaultMarketsPlayTradesProposalsListRepository;
    // Answers with the whole response record and not with the list's Records, since the team's
    // page is opened from that record. The inherited items() is a separate result.
    rx::Observable<fnd::Result<MarketsPlayTradesProposalsListResponseDTO>> teamMovements(const std::string& division,
                                                                                         const std::string& marketId,
                                                                                         std::int64_t teamId) override;
};

} // namespace drovo
